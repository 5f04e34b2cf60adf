#pragma once

namespace kemu::live {

/// The events of the heart-beat and of its watchdog. All are posted, never called from within the loop.
class IHeartBeatEventListener
{
public:
    virtual ~IHeartBeatEventListener() = default;

    virtual void OnSendHeartBeatFailed() = 0;
    virtual void OnHeartBeatCanceled() = 0;
    virtual void OnHeartBeatTimerStarted() = 0;
    virtual void OnStartHeartBeat() = 0;
    virtual void OnHeartBeatUnAvailable() = 0;
};

} // namespace kemu::live
