#pragma once

#include "live/kemuserver/HeartBeatThread.h"
#include "live/kemuserver/KemuServerDelegates.h"
#include "live/websocket/WebSocketClient.h"

namespace kemu::live {

/// The connection to the game server: it dispatches what arrives and runs at most one heart-beat. The end
/// of the receive loop or of the heart-beat is thrown, and so reaches the log handler.
class KemuServerWSClient final : public WebSocketClient, public IHeartBeatEventListener
{
public:
    void SetKemuServerDelegates(KemuServerDelegates delegates) { _delegates = std::move(delegates); }

    /// A heart-beat that is already running stays as it is.
    void StartHeartBeatThread(std::shared_ptr<const IHeartBeatRequest> request, Duration heartBeatInterval);
    void StopHeartBeat();

    Task<> CloseAsync(WebSocketCloseStatus status, QString description, std::stop_token token = {}) override;
    void OnMessageReceived(const QString& message) override;
    void OnReceiveMessageCanceled() override;

    void OnSendHeartBeatFailed() override;
    void OnHeartBeatCanceled() override;
    void OnHeartBeatTimerStarted() override;
    void OnStartHeartBeat() override;
    void OnHeartBeatUnAvailable() override;

private:
    bool IsBeating() const { return _heartBeatThread && _heartBeatThread->IsRunning(); }

    std::shared_ptr<HeartBeatThread> _heartBeatThread;
    std::optional<KemuServerDelegates> _delegates;
};

} // namespace kemu::live
