/*
 * Counts milliseconds that stand still during a pause and runs scheduled calls from one
 * single-shot timer. `Schedule` files a weak reference under the next frame or a due time, and
 * `Rearm` sets the timer for what comes first. A timeout runs the frame, then the timed calls,
 * then rearms. In manual mode the timer stays off and `Advance` takes the same steps.
 */
#include "platform/FrameClock.h"

#include "platform/AppEvents.h"
#include "platform/Cancellation.h"
#include "platform/Console.h"
#include "platform/ProcessState.h"

#include <algorithm>

namespace kemu {

FrameClock::FrameClock()
    : _paused(AppEvents::Instance().IsPaused())
    , _pauseSubscription(
          AppEvents::Instance().PauseChanged.Subscribe([this](bool paused) { SetPaused(paused); }))
{
    _running.start();
    _wakeUp.setSingleShot(true);
    _wakeUp.setTimerType(Qt::PreciseTimer);
    _wakeUp.callOnTimeout([this] {
        RunFrame();
        RunCallsUntil(Now());
        Rearm();
    });
}

FrameClock& FrameClock::Instance()
{
    return ProcessWide<FrameClock>();
}

Duration FrameClock::Now() const
{
    return IsRunning() ? _accumulated + Duration(_running.elapsed()) : _accumulated;
}

Subscription FrameClock::Schedule(Duration delay, std::function<void()> action)
{
    auto call = std::make_shared<const std::function<void()>>(std::move(action));
    if (delay > 0ms)
        _timed.emplace(Now() + delay, call);
    else
        _nextFrame.push_back(call);
    Rearm();
    return Subscription(std::move(call));
}

void FrameClock::SetManual()
{
    // Read before `_manual` is set: after that `Now` leaves out the time in `_running`.
    _accumulated = Now();
    _manual = true;
    _wakeUp.stop();
}

void FrameClock::Advance(Duration duration)
{
    Q_ASSERT(_manual);
    if (_paused)
        return;
    const Duration target = _accumulated + duration;
    RunFrame();
    RunCallsUntil(target);
    _accumulated = std::max(_accumulated, target);
}

std::optional<Duration> FrameClock::NextDueIn()
{
    if (!std::ranges::all_of(_nextFrame, &Call::expired))
        return 0ms;
    while (!_timed.empty() && _timed.begin()->second.expired())
        _timed.erase(_timed.begin());
    if (_timed.empty())
        return std::nullopt;
    // At least 1 ms, even when overdue, because `Rearm` reads 0 as "next frame" and would wait a
    // whole `FrameInterval`.
    return std::max(_timed.begin()->first - Now(), 1ms);
}

void FrameClock::SetPaused(bool paused)
{
    // `Now` has to be read under the old state. On a pause this banks the time run so far; on
    // resume the restart discards the time spent paused.
    _accumulated = Now();
    _running.restart();
    _paused = paused;
    Rearm();
}

void FrameClock::RunFrame()
{
    // The list is emptied first, so a call scheduled by one of these actions waits for the next
    // frame.
    for (const Call& call : std::exchange(_nextFrame, {})) {
        if (const auto action = call.lock())
            ReportingFailures(*action);
    }
}

void FrameClock::RunCallsUntil(Duration time)
{
    while (!_timed.empty() && _timed.begin()->first <= time) {
        const auto due = _timed.extract(_timed.begin());
        // Manual time stops at each due time. From 100, `Advance(50ms)` runs a call due at 120
        // with `Now()` at 120; if that schedules another in 20 ms, it runs at 140, still before
        // 150.
        if (_manual)
            _accumulated = std::max(_accumulated, due.key());
        // The lock keeps the action alive while it runs, even if it replaces its own subscription,
        // as `IdleTimeout::Check` does.
        if (const auto action = due.mapped().lock())
            ReportingFailures(*action);
    }
}

void FrameClock::Rearm()
{
    const std::optional<Duration> due = IsRunning() ? NextDueIn() : std::nullopt;
    if (!due) {
        _wakeUp.stop();
        return;
    }
    const Duration wait = *due == 0ms ? FrameInterval : *due;
    // A running timer is only ever brought forward; otherwise each new call for the next frame
    // would put that frame off.
    if (!_wakeUp.isActive() || _wakeUp.remainingTimeAsDuration() > wait)
        _wakeUp.start(wait);
}

Task<> Delay(Duration duration, std::stop_token token)
{
    ThrowIfCancelled(token);
    const CompletionSource<> elapsed;
    const Subscription call =
        FrameClock::Instance().Schedule(duration, [elapsed] { elapsed.TrySetResult(); });
    co_await WaitFor(elapsed, token);
    ThrowIfCancelled(token);
}

Task<> NextFrame(std::stop_token token)
{
    return Delay(0ms, std::move(token));
}

Timeout::Timeout(Duration duration)
    : _call(
          FrameClock::Instance().Schedule(duration, [source = _source]() mutable { source.request_stop(); }))
{}

IdleTimeout::IdleTimeout(Duration duration)
    : _duration(duration)
    , _since(FrameClock::Instance().Now())
    , _call(FrameClock::Instance().Schedule(duration, [this] { Check(); }))
{}

// One call stays scheduled however often the time restarts: a download restarts it for every piece that it
// receives.
void IdleTimeout::Check()
{
    // With a duration of 1000 and a restart at 600, the check at 1000 finds 400 idle and schedules
    // the next for 600 later, at 1600.
    const Duration idle = FrameClock::Instance().Now() - _since;
    if (idle >= _duration)
        _source.request_stop();
    else
        _call = FrameClock::Instance().Schedule(_duration - idle, [this] { Check(); });
}

} // namespace kemu
