/*
 * Turns the signals of a QWebSocket into a state, a queue of messages and at most one stored
 * fault, which coroutines wait on. A slot updates these and then raises _changed; a waiting
 * operation wakes, checks its condition again and returns, throws or waits on. Setting any state
 * but Open through SetState lets go of the socket, so a connection that has ended sends no further
 * signals here.
 */
#include "live/websocket/WebSocket.h"

#include "platform/Background.h"
#include "platform/Cancellation.h"
#include "platform/Http.h"
#include "platform/Text.h"

#include <QNetworkRequest>
#include <QScopedValueRollback>
#include <QSslConfiguration>
#include <QWebSocket>

namespace kemu::live {
namespace {

using enum WebSocketState;

/// What Qt may gather before it closes by itself. Far above our own limit, so that we give the reason.
constexpr quint64 MaxBufferedBytes = 64 * WebSocket::MaxMessageBytes;

} // namespace

WebSocket::WebSocket(QString bearerToken, Duration keepAliveInterval) : _bearerToken(std::move(bearerToken))
{
    _keepAlive.setInterval(keepAliveInterval);
    // The timer runs only in state Open, where _socket is set: SetState starts it, and Release and
    // CloseAsync stop it.
    _keepAlive.callOnTimeout([this] { _socket->ping(); });
}

WebSocket::~WebSocket()
{
    Release();
}

Task<> WebSocket::ConnectAsync(QUrl url, std::stop_token token)
{
    ThrowIfCancelled(token);
    if (_disposed)
        throw WebSocketDisposed();
    StartConnecting(url);
    co_await Handshake(Connecting, token);
    ThrowUnlessOpen();
}

Task<WebSocketMessage> WebSocket::ReceiveAsync(std::stop_token token)
{
    if (_receiving)
        throw InvalidOperation(u"Another receive is already waiting."_s);
    const QScopedValueRollback receiving(_receiving, true);
    ThrowIfCancelled(token);
    // The queue is looked at before the state, so what arrived before the connection ended is
    // still handed out. After a text and a close frame, two receives succeed and the third fails
    // with InvalidState.
    while (_inbox.empty()) {
        ThrowUnlessOpen();
        co_await NextChange(token);
    }
    WebSocketMessage message = std::move(_inbox.front());
    _inbox.pop_front();
    co_return message;
}

void WebSocket::Send(const QString& text)
{
    ThrowUnlessOpen();
    if (_socket->sendTextMessage(text) == 0 && !text.isEmpty())
        throw WebSocketError(WebSocketError::Kind::Faulted, u"The message could not be sent."_s);
}

Task<> WebSocket::CloseAsync(WebSocketCloseStatus status, QString description, std::stop_token token)
{
    ThrowUnlessOpen();
    // Set directly, since SetState would release the socket before the server can answer. It also
    // precedes close(), whose aboutToClose signal OnCloseFrame then ignores.
    _state = CloseSent;
    _closeStatus = status;
    _keepAlive.stop();
    _socket->close(static_cast<QWebSocketProtocol::CloseCode>(status), description);
    Notify();
    co_await Handshake(CloseSent, token);
}

void WebSocket::Abort()
{
    SetState(Aborted);
}

void WebSocket::Dispose()
{
    // Set before SetState wakes the waiting operations, so that they fail with WebSocketDisposed.
    _disposed = true;
    _inbox.clear();
    SetState(_state == Aborted ? Aborted : Closed);
}

void WebSocket::StartConnecting(const QUrl& url)
{
    Release();
    _state = Connecting;
    _fault.reset();
    _socket.reset(new QWebSocket());
    _socket->setSslConfiguration(Http::TlsConfiguration());
    // 64 times 64 KiB is 4 MiB, so a text of 100 KiB still gets through to OnTextFrame, which
    // reports it as TooBig.
    _socket->setMaxAllowedIncomingFrameSize(MaxBufferedBytes);
    _socket->setMaxAllowedIncomingMessageSize(MaxBufferedBytes);

    // The timer serves as the context object, because WebSocket is no QObject. Release cuts these
    // connections by naming it.
    const auto on = [this](auto signal, auto slot) {
        QObject::connect(_socket.get(), signal, &_keepAlive, slot);
    };
    on(&QWebSocket::connected, [this] { SetState(Open); });
    on(&QWebSocket::textFrameReceived,
       [this](const QString& frame, bool isLast) { OnTextFrame(frame, isLast); });
    on(&QWebSocket::binaryMessageReceived, [this] { Deliver({WebSocketMessageType::Binary}); });
    on(&QWebSocket::aboutToClose, [this] { OnCloseFrame(); });
    on(qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [this] { OnBroken(); });
    on(&QWebSocket::disconnected, [this] {
        // A failed connect is left to the error signal, which comes second and knows the reason.
        if (_state != Connecting)
            OnBroken();
    });

    QNetworkRequest request(url);
    if (!_bearerToken.isEmpty())
        request.setRawHeader("authorization", "Bearer " + _bearerToken.toUtf8());
    _socket->open(request);
}

// Cuts the connections before letting go: the socket is deleted only later, and its signals in
// between could change the state of a newer connection.
void WebSocket::Release()
{
    _keepAlive.stop();
    if (_socket)
        _socket->disconnect(&_keepAlive);
    _socket.reset();
}

// Counts UTF-8 bytes over the frames of one message and reports an oversized one once, at the
// frame that crosses the limit. With 65,536 allowed, frames of 40,000, 30,000 and 10,000 bytes add
// up to 40,000, 70,000 and 80,000: the second delivers TooBig, the third nothing, and the count
// starts again at 0.
void WebSocket::OnTextFrame(const QString& frame, bool isLast)
{
    const bool wasTooBig = _partialBytes > MaxMessageBytes;
    _partialBytes += frame.toUtf8().size();
    const bool isTooBig = _partialBytes > MaxMessageBytes;
    if (isLast)
        _partialBytes = 0;

    if (isTooBig) {
        _partialText.clear();
        if (!wasTooBig)
            Deliver({WebSocketMessageType::TooBig});
    } else {
        _partialText += frame;
        if (isLast)
            Deliver({WebSocketMessageType::Text, std::exchange(_partialText, {})});
    }
}

void WebSocket::OnCloseFrame()
{
    if (_state != Open)
        return;
    // Read now, because SetState releases the socket.
    _closeStatus = static_cast<WebSocketCloseStatus>(_socket->closeCode());
    _inbox.push_back({WebSocketMessageType::Close});
    SetState(CloseReceived);
}

// The state decides the outcome: Connecting ends in Closed with Faulted, Open in Aborted with
// ConnectionClosedPrematurely, and CloseSent in Closed without a fault, since that disconnect was
// asked for.
void WebSocket::OnBroken()
{
    if (_state != CloseSent) {
        const auto kind = _state == Connecting ? WebSocketError::Kind::Faulted
                                               : WebSocketError::Kind::ConnectionClosedPrematurely;
        _fault.emplace(kind, _socket->errorString(), _socket->error());
    }
    SetState(_state == Open ? Aborted : Closed);
}

void WebSocket::Deliver(WebSocketMessage message)
{
    _inbox.push_back(std::move(message));
    Notify();
}

void WebSocket::SetState(WebSocketState state)
{
    _state = state;
    if (state == Open)
        _keepAlive.start();
    else
        Release();
    Notify();
}

void WebSocket::Notify()
{
    // Whoever resumes may drop the last other reference.
    const auto self = shared_from_this();
    _changed.Raise();
}

Task<> WebSocket::NextChange(std::stop_token token)
{
    const CompletionSource<> change;
    const Subscription subscription = _changed.Subscribe([change] { change.TrySetResult(); });
    co_await WaitFor(change, token);
    ThrowIfCancelled(token);
}

/// Waits for the state to move on from `during`. A handshake that takes too long, or is cancelled, is
/// aborted.
Task<> WebSocket::Handshake(WebSocketState during, std::stop_token token)
{
    // Closing may have let the socket go already.
    const QUrl address = _socket ? _socket->requestUrl() : QUrl();
    const RealTimeWork work(u"the WebSocket's %1 handshake with %2"_s.arg(
        during == Connecting ? u"opening"_s : u"closing"_s,
        address.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
    const Timeout timeout(HandshakeTimeout);
    const LinkedStopSource giveUp{token, timeout.Token()};
    try {
        while (_state == during)
            co_await NextChange(giveUp.Token());
    } catch (const OperationCanceled&) {
        // Aborting first drops the socket, so a late answer changes nothing. If the caller's token
        // was not the cause, the time-out was.
        Abort();
        ThrowIfCancelled(token);
        throw WebSocketError(WebSocketError::Kind::Faulted, u"The server did not answer in time."_s,
                             QAbstractSocket::SocketTimeoutError);
    }
}

// A fault is thrown once. After a lost connection the first call fails with
// ConnectionClosedPrematurely, the next with InvalidState and "The WebSocket is Aborted."
void WebSocket::ThrowUnlessOpen()
{
    if (_disposed)
        throw WebSocketDisposed();
    if (_fault)
        throw *std::exchange(_fault, std::nullopt);
    if (_state != Open)
        throw WebSocketError(WebSocketError::Kind::InvalidState,
                             u"The WebSocket is %1."_s.arg(NameOf(_state)));
}

} // namespace kemu::live
