/*
 * Drives the Qt event loop and the frame clock on behalf of a test. WaitUntil and SkipWaitsUntil
 * share RunUntil, which runs posted events, checks the condition, then either moves the frame
 * clock or blocks for the next event; AdvanceClock walks through a given span of frame time
 * without blocking for events.
 */
#include "support/platform/Waiting.h"

#include "platform/Background.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>
#include <QTimer>

#include <stdexcept>
#include <string>

namespace kemu::test {

namespace {

constexpr auto Patience = 60s;

void RunUntil(const std::function<bool()>& condition, bool skipWaits, std::source_location where)
{
    const QDeadlineTimer deadline(Patience);
    // Ends each wait for events now and then, for conditions that no event announces.
    QTimer poll;
    poll.start(5ms);
    FrameClock& clock = FrameClock::Instance();

    while (!condition()) {
        if (deadline.hasExpired()) {
            const QString pending = DescribePendingWork();
            throw std::runtime_error(
                std::string("Waited in vain at ") + where.file_name() + ':' + std::to_string(where.line()) +
                (pending.isEmpty() ? "" : ", with this under way: " + pending.toStdString()));
        }
        ProcessEvents();
        if (condition())
            return;
        // A clock that is not manual counts as having nothing due, so the loop then only waits for
        // events.
        const std::optional<Duration> due = clock.IsManual() ? clock.NextDueIn() : std::nullopt;
        const bool skipping = skipWaits && !RealTimeWork::IsPending();
        if (due && skipping) {
            // Moves by at least one frame, or work that is due again at once would hold frame time
            // at the same instant.
            clock.Advance(std::max(*due, FrameClock::FrameInterval));
            continue;
        }
        // Work that is already due gets its frame even when waits are not skipped, at no cost in
        // frame time.
        if (due == 0ms)
            clock.Advance(0ms);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace

void WaitUntil(const std::function<bool()>& condition, std::source_location where)
{
    RunUntil(condition, false, where);
}

void SkipWaitsUntil(const std::function<bool()>& condition, std::source_location where)
{
    RunUntil(condition, true, where);
}

void AdvanceClock(Duration duration)
{
    FrameClock& clock = FrameClock::Instance();
    for (Duration left = duration;;) {
        ProcessEvents();
        const Duration due = clock.NextDueIn().value_or(left);
        // With 100 ms left and something due in 30 ms, the step is 30 ms; if nothing is due after
        // that, the last step is 70 ms. Work due at once takes a whole frame, since a step of zero
        // would never use up what is left.
        const Duration step = std::min(left, due == 0ms ? FrameClock::FrameInterval : due);
        clock.Advance(step);
        left -= step;
        if (left <= 0ms)
            break;
    }
    ProcessEvents();
}

QString DescribePendingWork()
{
    QStringList pieces;
    for (const RealTimeWork::Piece& piece : RealTimeWork::Pending())
        pieces.append(
            u"%1 for %2 s"_s.arg(piece.What).arg(static_cast<double>(piece.For.count()) / 1000, 0, 'f', 1));
    return pieces.join(u"; "_s);
}

void ProcessEvents()
{
    // A posted action often posts the next; a few turns let such a chain run out.
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    // Deferred deletes normally wait for control to return to an event loop, so they are delivered
    // here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace kemu::test
