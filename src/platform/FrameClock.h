#pragma once

#include "platform/Event.h"
#include "platform/Task.h"

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <stop_token>
#include <vector>

namespace kemu {

using namespace std::chrono_literals;

using Duration = std::chrono::milliseconds;

/// The time that waits and time-outs are counted in. It stands still while the app is paused, makes
/// no jump on resume and does not wake when nothing is due. Main thread only.
class FrameClock
{
public:
    static constexpr Duration FrameInterval = 16ms;

    FrameClock();

    static FrameClock& Instance();

    /// Frame time since the clock was created.
    Duration Now() const;

    /// Calls the action once after `delay`, unless the result is dropped before. A delay of zero
    /// means the next frame.
    Subscription Schedule(Duration delay, std::function<void()> action);

    /// From now on time moves only by `Advance`.
    void SetManual();
    bool IsManual() const { return _manual; }

    /// Runs one frame, then moves time on, running each call at its due time. `Advance(0ms)` is one frame.
    void Advance(Duration duration);

    /// How long until the next scheduled call; nothing when none is scheduled.
    std::optional<Duration> NextDueIn();

private:
    using Call = std::weak_ptr<const std::function<void()>>;

    bool IsRunning() const { return !_manual && !_paused; }
    void SetPaused(bool paused);
    void RunFrame();
    void RunCallsUntil(Duration time);
    void Rearm();

    bool _manual = false;
    bool _paused = false;
    Duration _accumulated{};
    QElapsedTimer _running;
    QTimer _wakeUp;
    std::vector<Call> _nextFrame;
    std::multimap<Duration, Call> _timed;
    Subscription _pauseSubscription;
};

/// Ends after `duration` of frame time, never within the current frame; fails with
/// `OperationCanceled` when the token fires.
Task<> Delay(Duration duration, std::stop_token token = {});
Task<> NextFrame(std::stop_token token = {});

/// A token that fires after some frame time, as long as this object lives.
class Timeout
{
public:
    explicit Timeout(Duration duration);

    std::stop_token Token() const { return _source.get_token(); }
    bool HasFired() const { return _source.stop_requested(); }

private:
    std::stop_source _source;
    Subscription _call;
};

/// A token that fires once `Restart` has not been called for some frame time, as long as this object lives:
/// a download that still receives bytes is slow, one that receives none for long is lost. Main thread only.
class IdleTimeout
{
public:
    explicit IdleTimeout(Duration duration);
    Q_DISABLE_COPY_MOVE(IdleTimeout)
    ~IdleTimeout() = default;

    std::stop_token Token() const { return _source.get_token(); }
    bool HasFired() const { return _source.stop_requested(); }

    /// Counts the time again from now.
    void Restart() { _since = FrameClock::Instance().Now(); }

private:
    void Check();

    Duration _duration;
    Duration _since;
    std::stop_source _source;
    Subscription _call;
};

} // namespace kemu
