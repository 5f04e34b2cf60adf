#pragma once

#include "platform/FrameClock.h"
#include "platform/Task.h"

#include <QString>

#include <functional>
#include <list>
#include <memory>
#include <source_location>
#include <vector>

namespace kemu {

bool IsMainThread();

/// Runs the action on a later turn of the main event loop; callable from any thread.
/// What it throws goes to the log handler.
void PostToMainThread(std::function<void()> action);

namespace detail {
struct RealTimeEntry
{
    QString What;
    std::chrono::steady_clock::time_point Since;
};
struct RealTimeLedger;
} // namespace detail

/// Marks, while it lives, work that takes real time rather than frame time: an HTTP exchange, a
/// background job, a handshake. Whoever drives the frame clock by hand waits for such work before moving
/// it, and names what is still pending when it gives up.
class RealTimeWork
{
public:
    /// One piece of work under way.
    struct Piece
    {
        /// What it is, such as the operation or the address. Names no secret.
        QString What;
        /// How long it has been under way, in real time.
        Duration For;
    };

    explicit RealTimeWork(QString what);
    ~RealTimeWork();
    RealTimeWork(const RealTimeWork&) = delete;
    RealTimeWork& operator=(const RealTimeWork&) = delete;

    static bool IsPending();
    /// The work under way, the longest first.
    static std::vector<Piece> Pending();

private:
    std::shared_ptr<detail::RealTimeLedger> _ledger;
    std::list<detail::RealTimeEntry>::iterator _entry;
};

namespace detail {
Task<> RunOnPool(std::function<void()> job, std::source_location where);
}

/// Runs the job on a pool thread and continues on the main thread with its result or failure.
/// The job works on what it captured by value, and starts no task.
/// While it runs, it is real-time work named by the place that started it.
template <typename Job>
Task<std::invoke_result_t<Job&>> RunInBackground(Job job,
                                                 std::source_location where = std::source_location::current())
{
    using Result = std::invoke_result_t<Job&>;
    if constexpr (std::is_void_v<Result>) {
        co_await detail::RunOnPool(std::move(job), where);
    } else {
        const auto result = std::make_shared<std::optional<Result>>();
        co_await detail::RunOnPool([result, job = std::move(job)]() mutable { result->emplace(job()); },
                                   where);
        co_return std::move(**result);
    }
}

} // namespace kemu
