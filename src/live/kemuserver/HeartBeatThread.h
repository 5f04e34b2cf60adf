#pragma once

#include "live/kemuserver/HeartBeatRequest.h"
#include "live/kemuserver/HeartBeatTimer.h"
#include "live/websocket/WebSocketClient.h"

namespace kemu::live {

/// Sends a request at once and then after every interval of frame time, until it is disposed or a send
/// fails. It is a task on the main thread, and keeps client and listener alive while it runs.
class HeartBeatThread : public std::enable_shared_from_this<HeartBeatThread>
{
public:
    using Listener = IHeartBeatEventListener;

    /// The watchdog, if there is one, is restarted after every beat.
    HeartBeatThread(std::weak_ptr<WebSocketClient> client, std::weak_ptr<Listener> listener,
                    std::shared_ptr<const IHeartBeatRequest> request, Duration heartbeatInterval,
                    std::unique_ptr<HeartBeatTimer> watchdog = {});

    void Run();
    void Dispose() { _cancellation.request_stop(); }
    bool IsRunning() const { return _isRunning; }

    /// A socket that is not open is no failure: the beat is skipped.
    Task<> SendHeartBeatAsync(std::stop_token token);

private:
    Task<> Loop(std::shared_ptr<WebSocketClient> client, std::shared_ptr<Listener> listener);
    Task<std::optional<Duration>> Beat(std::shared_ptr<WebSocketClient> client);

    std::weak_ptr<WebSocketClient> _ws;
    std::weak_ptr<Listener> _listener;
    std::shared_ptr<const IHeartBeatRequest> _request;
    Duration _heartbeatInterval;
    std::unique_ptr<HeartBeatTimer> _heartBeatTimer;
    bool _isRunning = false;
    std::stop_source _cancellation;
};

} // namespace kemu::live
