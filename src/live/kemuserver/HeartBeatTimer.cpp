/*
 * Raises an alarm when beats stay away for the whole time-out. Run sets the alarm on the frame
 * clock, each Restart sets it anew, and Dispose drops it. When it goes off, the listener is told
 * and the timer disposes itself, so one run reports at most one time-out.
 */
#include "live/kemuserver/HeartBeatTimer.h"

#include "live/PostEvent.h"
#include "live/websocket/LogHelper.h"
#include "platform/Text.h"

namespace kemu::live {

HeartBeatTimer::HeartBeatTimer(std::weak_ptr<Listener> listener, Duration timeout)
    : _listener(std::move(listener))
    , _timeout(timeout)
{}

std::unique_ptr<HeartBeatTimer> HeartBeatTimer::CreateTimerAsOnlineMode(std::weak_ptr<Listener> listener)
{
    return std::make_unique<HeartBeatTimer>(std::move(listener), TIME_OUT_ONLINE);
}

std::unique_ptr<HeartBeatTimer> HeartBeatTimer::CreateTimerAsOfflineMode(std::weak_ptr<Listener> listener)
{
    return std::make_unique<HeartBeatTimer>(std::move(listener), TIME_OUT_OFFLINE);
}

void HeartBeatTimer::Run()
{
    if (IsRunning()) {
        LogHelper::w(u"HeartBeatTimer already running."_s);
        return;
    }
    LogHelper::i(u"Start HeartBeatTimer."_s);
    PostEvent(_listener.lock(), &Listener::OnHeartBeatTimerStarted);
    Arm();
}

void HeartBeatTimer::Restart()
{
    // A beat that comes after the time-out does not revive the watch; that takes another Run.
    if (!IsRunning())
        return;
    LogHelper::i(u"HeartBeat timer reset."_s);
    Arm();
}

void HeartBeatTimer::Dispose()
{
    if (!IsRunning())
        return;
    LogHelper::i(u"HeartBeatTimer thread end."_s);
    _alarm.Reset();
}

void HeartBeatTimer::Arm()
{
    _alarm = FrameClock::Instance().Schedule(_timeout, [this] {
        LogHelper::i(u"HeartBeat timer reached timeout."_s);
        // A listener that is gone locks to null, which PostEvent ignores.
        PostEvent(_listener.lock(), &Listener::OnHeartBeatUnAvailable);
        Dispose();
    });
}

} // namespace kemu::live
