#pragma once

#include "live/websocket/MessageReceiveThread.h"
#include "live/websocket/Retry.h"
#include "live/websocket/WebSocketTypes.h"
#include "platform/Event.h"
#include "platform/Task.h"

#include <memory>
#include <optional>
#include <stop_token>

class QUrl;

namespace kemu::live {

class WebSocket;

/// A text-message connection to one server. Subclasses receive each message on the main thread, in order.
/// Shared-owned: a connection keeps its client alive until it is closed or `Dispose` is called.
class WebSocketClient : public IMessageReceiverThreadEventListener,
                        public std::enable_shared_from_this<WebSocketClient>
{
public:
    /// Five attempts, with waits of 0, 3, 5, 5 and 5 s after them.
    static RetryPolicy ConnectPolicy() { return {{0s, 3s, 5s, 5s, 5s}}; }

    /// Makes the policy's attempts, then fails with `WSConnectionCanNotEstablished`. Fails with
    /// `FormatError` when `host` is no address, and with `ReceiveMessageAlreadyStartedOnThisClient`,
    /// leaving the connection as it is, when there is one.
    Task<> ConnectAsync(QString host, QString authToken, RetryPolicy policy = ConnectPolicy());

    /// Fails unless `IsOpen`.
    Task<> SendMessageAsync(QString message, std::stop_token token = {});
    Task<WebSocketMessage> ReceiveMessageAsync(std::stop_token token);

    /// Every close passes here. Fails with `CloseFailed`. Afterwards the client may connect again.
    virtual Task<> CloseAsync(WebSocketCloseStatus status, QString description, std::stop_token token = {});

    /// Closes for good, and cancels a connect that is under way.
    void Dispose();

    WebSocketState CurrentState() const;
    WebSocketState CurrentWebSocketState() const { return CurrentState(); }
    bool IsOpen() const { return CurrentState() == WebSocketState::Open; }
    bool IsConnecting() const { return CurrentState() == WebSocketState::Connecting; }
    bool IsAborted() const { return CurrentState() == WebSocketState::Aborted; }
    bool IsCloseReceived() const { return CurrentState() == WebSocketState::CloseReceived; }
    bool IsClosed() const;
    std::optional<WebSocketCloseStatus> CloseStatus() const;

    /// Raised on a later turn once a receive loop has ended, whatever ended it.
    Event<> OnReceivingEnded;

    void OnTooBigMessageReceived() override;
    void OnParseMessageFailed() override;
    void OnNotSupportedMessageTypeReceived() override;
    void OnSocketWasClosed() override;
    void OnSocketWasAborted() override;
    void OnUnrecognizedError(const std::exception_ptr& failure) override;

protected:
    std::stop_token CancellationOnDestroy() const { return _cancellationOnDestroy.get_token(); }

private:
    Task<> ConnectWithRetryAsync(QUrl url, RetryPolicy policy);
    Task<> AttemptAsync(QUrl url);

    std::shared_ptr<WebSocket> _webSocket;
    std::shared_ptr<MessageReceiveThread> _receiveThread;
    std::shared_ptr<Retry> _connectionRetry;
    std::stop_source _cancellationOnDestroy;
};

} // namespace kemu::live
