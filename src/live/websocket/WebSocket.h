#pragma once

#include "live/websocket/WebSocketTypes.h"
#include "platform/Event.h"
#include "platform/FrameClock.h"
#include "platform/Task.h"

#include <QScopedPointer>
#include <QTimer>
#include <QUrl>

#include <deque>
#include <stop_token>

class QWebSocket;

namespace kemu::live {

/// Qt's socket with awaitable operations and a state that can be relied on. `QWebSocket` has no connect
/// time-out, stays connecting after a refusal and sends to a closed socket without complaint.
/// One of its limits remains: it closes the connection when a text fragment ends inside a character.
///
/// Operations fail with `WebSocketError`, `WebSocketDisposed` or `OperationCanceled`.
class WebSocket : public std::enable_shared_from_this<WebSocket>
{
public:
    static constexpr qsizetype MaxMessageBytes = 64 * 1024;
    static constexpr Duration HandshakeTimeout = 6s;

    /// An empty token sends no "authorization" header.
    WebSocket(QString bearerToken, Duration keepAliveInterval);
    Q_DISABLE_COPY_MOVE(WebSocket)
    ~WebSocket();

    WebSocketState State() const { return _state; }
    std::optional<WebSocketCloseStatus> CloseStatus() const { return _closeStatus; }

    /// May be tried again after a failure.
    Task<> ConnectAsync(QUrl url, std::stop_token token);

    /// The next whole message. Only one receive may wait at a time; another fails with `InvalidOperation`.
    Task<WebSocketMessage> ReceiveAsync(std::stop_token token);
    void Send(const QString& text);
    Task<> CloseAsync(WebSocketCloseStatus status, QString description, std::stop_token token);
    void Abort();
    void Dispose();

private:
    void StartConnecting(const QUrl& url);
    void Release();

    void OnTextFrame(const QString& frame, bool isLast);
    void OnCloseFrame();
    void OnBroken();

    void Deliver(WebSocketMessage message);
    void SetState(WebSocketState state);
    void Notify();
    Task<> NextChange(std::stop_token token);
    Task<> Handshake(WebSocketState during, std::stop_token token);
    void ThrowUnlessOpen();

    QString _bearerToken;
    QTimer _keepAlive;
    /// Deleted later, because it is often released from within one of its own signals.
    std::unique_ptr<QWebSocket, QScopedPointerDeleteLater> _socket;

    WebSocketState _state = WebSocketState::None;
    std::optional<WebSocketCloseStatus> _closeStatus;
    /// Why the connection broke, until an operation has reported it.
    std::optional<WebSocketError> _fault;
    bool _disposed = false;
    Event<> _changed;

    QString _partialText;
    qsizetype _partialBytes = 0;
    std::deque<WebSocketMessage> _inbox;
    bool _receiving = false;
};

} // namespace kemu::live
