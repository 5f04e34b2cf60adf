/*
 * Holds a timeout and an alarm subscription, and counts as running for as long as that
 * subscription is held. The listener is referenced weakly, so the watchdog does not keep it alive.
 */
#pragma once

#include "live/kemuserver/IHeartBeatEventListener.h"
#include "platform/Event.h"
#include "platform/FrameClock.h"

#include <memory>

namespace kemu::live {

/// A watchdog: it reports the heart-beat as unavailable, and ends, unless it is restarted in time.
class HeartBeatTimer
{
public:
    using Listener = IHeartBeatEventListener;

    static constexpr Duration TIME_OUT_ONLINE = 10s;
    static constexpr Duration TIME_OUT_OFFLINE = 20s;

    HeartBeatTimer(std::weak_ptr<Listener> listener, Duration timeout);
    // The object can be neither copied nor moved, which is why the factories hand it out through a
    // `unique_ptr`.
    Q_DISABLE_COPY_MOVE(HeartBeatTimer)
    ~HeartBeatTimer() = default;

    static std::unique_ptr<HeartBeatTimer> CreateTimerAsOnlineMode(std::weak_ptr<Listener> listener);
    static std::unique_ptr<HeartBeatTimer> CreateTimerAsOfflineMode(std::weak_ptr<Listener> listener);

    Duration TimeOut() const { return _timeout; }
    // There is no separate flag: whatever clears `_alarm` also ends the running state.
    bool IsRunning() const { return static_cast<bool>(_alarm); }

    void Run();
    void Restart();
    void Dispose();

private:
    void Arm();

    std::weak_ptr<Listener> _listener;
    Duration _timeout;
    Subscription _alarm;
};

} // namespace kemu::live
