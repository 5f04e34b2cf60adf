#pragma once

#include "platform/FrameClock.h"
#include "platform/Task.h"

#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <stop_token>

/// What the picture and video downloads have in common.
namespace kemu::storage::Downloads {

/// Why an answer that came without an error is still no `subject` ("texture" or "video"), or nothing
/// when it may be one. `size` is the length of its body.
std::optional<QString> FindFault(QLatin1StringView subject, int status, qint64 size);
/// Why a download of `subject` that came to nothing within its time is no `subject`.
QString TimedOut(QLatin1StringView subject);

/// How many downloads run at once, pictures and videos together, while the others wait their turn: they come
/// from one host, to which Qt opens six connections at most, and the requests to the service need the rest.
inline constexpr int AtOnce = 3;

/// Lets a few downloads run at once and the others wait their turn, first come, first served. The
/// connections to a host are few, and the requests to the service share them: downloads that hang
/// must leave them some. Main thread only.
class Turns
{
public:
    /// While a turn lives, its download may run. Copies share the turn.
    class Turn
    {
    public:
        Turn() = default;

    private:
        friend class Turns;
        struct Held;

        std::shared_ptr<Held> _held;
    };

    explicit Turns(int atOnce);

    /// The process's turns, which every picture and video download takes.
    static Turns& Shared();

    /// Ends once the download may run; fails with `OperationCanceled` when the token fires first. While it
    /// waits, it counts as real-time work, as the downloads that it waits for do.
    Task<Turn> WaitAsync(std::stop_token token);

private:
    struct Queue
    {
        int Free = 0;
        std::deque<CompletionSource<Turn>> Waiting;

        /// Hands a turn that has ended to the first download that still waits, or keeps it free.
        static void Pass(const std::shared_ptr<Queue>& queue);
        static Turn Give(const std::shared_ptr<Queue>& queue);
    };

    std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
};

} // namespace kemu::storage::Downloads
