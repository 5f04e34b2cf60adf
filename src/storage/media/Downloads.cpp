/*
 * Judges finished downloads by status and size, and rations how many run at once. WaitAsync gives
 * out a free turn or queues the caller. When the last copy of a turn dies, its place is passed to
 * the next live waiter or becomes free again.
 */
#include "storage/media/Downloads.h"

#include "platform/Background.h"
#include "platform/Cancellation.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

namespace kemu::storage {

namespace {

constexpr qint64 MinimumBytes = 10;

// Supplies the limit, since Turns can't be constructed without one.
struct SharedTurns
{
    Downloads::Turns Turns{Downloads::AtOnce};
};

} // namespace

std::optional<QString> Downloads::FindFault(QLatin1StringView subject, int status, qint64 size)
{
    if (status < 200 || status >= 300) {
        return u"Download %1 failed. cause => \n msg:HTTP %2 \n BroltWebRequestResult:UnexpectedStatus\n httpCode:%2"_s
            .arg(subject, QString::number(status));
    }
    // The status is checked first, so a short 404 body is reported as HTTP 404. With status 200, 9
    // bytes are too few and 10 pass.
    if (size < MinimumBytes)
        return u"Download %1 failed. too small."_s.arg(subject);
    return std::nullopt;
}

QString Downloads::TimedOut(QLatin1StringView subject)
{
    return u"Download %1 failed. cause => \n msg:Request timeout \n BroltWebRequestResult:ConnectionError\n httpCode:0"_s
        .arg(subject);
}

struct Downloads::Turns::Turn::Held
{
    explicit Held(std::weak_ptr<Queue> queue) : Owner(std::move(queue)) {}
    Q_DISABLE_COPY_MOVE(Held)

    // Passed on a later turn of the event loop: the next download must not start inside the end of this one.
    ~Held()
    {
        PostToMainThread([queue = Owner] {
            if (const auto owner = queue.lock())
                Queue::Pass(owner);
        });
    }

    // Weak, so an outstanding turn doesn't keep the queue alive; once the queue is gone, there is
    // nothing to pass on.
    std::weak_ptr<Queue> Owner;
};

Downloads::Turns::Turns(int atOnce)
{
    _queue->Free = atOnce;
}

Downloads::Turns& Downloads::Turns::Shared()
{
    return ProcessWide<SharedTurns>().Turns;
}

Task<Downloads::Turns::Turn> Downloads::Turns::WaitAsync(std::stop_token token)
{
    ThrowIfCancelled(token);
    // A place is free only when nobody is queued, because Pass empties the queue before it adds
    // one. Taking it here overtakes no one.
    if (_queue->Free > 0) {
        --_queue->Free;
        co_return Queue::Give(_queue);
    }
    const RealTimeWork work(u"a download waiting for its turn"_s);
    const CompletionSource<Turn> turn;
    // A cancelled waiter stays in the queue until Pass reaches and discards it.
    _queue->Waiting.push_back(turn);
    co_return co_await WaitFor(turn, std::move(token));
}

void Downloads::Turns::Queue::Pass(const std::shared_ptr<Queue>& queue)
{
    while (!queue->Waiting.empty()) {
        const CompletionSource<Turn> next = queue->Waiting.front();
        queue->Waiting.pop_front();
        // One that was cancelled has settled already.
        if (!next.IsSettled()) {
            // The place moves straight to the waiter, so Free stays unchanged: with three running
            // and a fourth waiting, it remains 0 when one ends.
            next.TrySetResult(Give(queue));
            return;
        }
    }
    ++queue->Free;
}

// Leaves Free alone; the caller must already have accounted for the place.
Downloads::Turns::Turn Downloads::Turns::Queue::Give(const std::shared_ptr<Queue>& queue)
{
    Turn turn;
    turn._held = std::make_shared<Turn::Held>(queue);
    return turn;
}

} // namespace kemu::storage
