/*
 * Runs one connection from connect to close. ConnectAsync makes a WebSocket, opens it through
 * Retry and then starts a MessageReceiveThread; the listener's handlers either log or end the
 * connection through CloseAsync. Dispose requests a stop that the retries and the handshake share,
 * then closes. A null _webSocket, as before the first connect and after a completed close, reads
 * as state None.
 */
#include "live/websocket/WebSocketClient.h"

#include "live/Exceptions.h"
#include "live/websocket/LogHelper.h"
#include "live/websocket/Retry.h"
#include "live/websocket/WebSocket.h"
#include "platform/Cancellation.h"
#include "platform/Checked.h"
#include "platform/Text.h"

#include <QScopeGuard>

namespace kemu::live {
namespace {

using enum WebSocketCloseStatus;

constexpr Duration KeepAliveInterval = 500ms;

// An address without a scheme, such as "localhost/live", counts as relative and fails, as does one
// without a host.
QUrl ParseAddress(const QString& host)
{
    QUrl url(host, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        throw FormatError(u"The live channel's address is no URI."_s);
    return url;
}

} // namespace

Task<> WebSocketClient::ConnectAsync(QString host, QString authToken, RetryPolicy policy)
{
    LogHelper::d(u"StartSocket host:[%1]"_s.arg(host));
    // A connect under way makes this one return without an error, so returning does not prove that
    // the connection is open.
    if (_connectionRetry && _connectionRetry->IsRunning()) {
        LogHelper::w(u"Try Start socket. but connection retry is running. so skip start connect."_s);
        co_return;
    }
    if (_receiveThread && _receiveThread->IsRunning())
        throw ReceiveMessageAlreadyStartedOnThisClient();

    _webSocket = std::make_shared<WebSocket>(authToken, KeepAliveInterval);
    LogHelper::d(u"Call StartSocket with ws status => [%1]"_s.arg(NameOf(CurrentState())));
    co_await ConnectWithRetryAsync(ParseAddress(host), std::move(policy));

    // Started only after the connect succeeded, since a receive on a socket that is not open
    // fails. The client owns the thread object, so it hands over weak pointers to avoid a cycle.
    _receiveThread = std::make_shared<MessageReceiveThread>(weak_from_this(), weak_from_this());
    _receiveThread->Run();
}

Task<> WebSocketClient::ConnectWithRetryAsync(QUrl url, RetryPolicy policy)
{
    _connectionRetry = std::make_shared<Retry>([this, url] { return AttemptAsync(url); }, std::move(policy),
                                               CancellationOnDestroy());
    // Clears _connectionRetry on success, failure and cancellation alike, so that it is set only
    // while a connect is under way.
    const auto forgetRetry = qScopeGuard([this] { _connectionRetry.reset(); });
    if (const std::exception_ptr failure = co_await FailureOf(_connectionRetry->RunAsync()))
        throw WSConnectionCanNotEstablished(failure);
}

Task<> WebSocketClient::AttemptAsync(QUrl url)
{
    if (!IsOpen())
        co_await Require(_webSocket).ConnectAsync(url, CancellationOnDestroy());
}

Task<> WebSocketClient::SendMessageAsync(QString message, std::stop_token token)
{
    ThrowIfCancelled(token);
    Require(_webSocket).Send(message);
    co_return;
}

Task<WebSocketMessage> WebSocketClient::ReceiveMessageAsync(std::stop_token token)
{
    ThrowIfCancelled(token);
    co_return co_await Require(_webSocket).ReceiveAsync(token);
}

Task<> WebSocketClient::CloseAsync(WebSocketCloseStatus status, QString description, std::stop_token token)
{
    LogHelper::d(u"Try close WS"_s);
    if (_receiveThread)
        _receiveThread->StopThread();

    // Held here because _webSocket may be replaced while the handshake is awaited; the comparison
    // below then leaves the new connection alone.
    const std::shared_ptr<WebSocket> socket = _webSocket;
    if (IsOpen()) {
        if (const std::exception_ptr failure =
                co_await FailureOf(socket->CloseAsync(status, description, token))) {
            LogHelper::e("Close failed. "_L1 + ExceptionMessage(failure));
            throw CloseFailed(failure);
        }
    } else if (IsConnecting()) {
        socket->Abort();
    } else {
        LogHelper::d(u"Try Close socket but already closed."_s);
    }

    // A new connection may have begun during the handshake.
    if (_webSocket == socket)
        _webSocket.reset();
    if (socket)
        socket->Dispose();
    LogHelper::d(u"Close!"_s);
}

void WebSocketClient::Dispose()
{
    // request_stop returns true only for the first call, so the close is started once. The stop
    // comes first, to end a connect before closing, and cannot be taken back: later connects fail.
    if (!_cancellationOnDestroy.request_stop()) {
        LogHelper::w(u"Already dispose requested!"_s);
        return;
    }
    Forget(CloseAsync(NormalClosure, u"client want close."_s));
}

WebSocketState WebSocketClient::CurrentState() const
{
    return _webSocket ? _webSocket->State() : WebSocketState::None;
}

// CloseSent already counts as closed, while CloseReceived and Aborted do not and have queries of
// their own.
bool WebSocketClient::IsClosed() const
{
    const WebSocketState state = CurrentState();
    return state == WebSocketState::None || state == WebSocketState::CloseSent ||
           state == WebSocketState::Closed;
}

std::optional<WebSocketCloseStatus> WebSocketClient::CloseStatus() const
{
    return _webSocket ? _webSocket->CloseStatus() : std::nullopt;
}

void WebSocketClient::OnTooBigMessageReceived()
{
    Forget(CloseAsync(MessageTooBig, u"too long."_s));
}

void WebSocketClient::OnParseMessageFailed()
{
    LogHelper::w(u"Receive message was unexpected format."_s);
}

void WebSocketClient::OnNotSupportedMessageTypeReceived()
{
    Forget(CloseAsync(InvalidMessageType, u"binary is not support."_s));
}

void WebSocketClient::OnSocketWasClosed()
{
    LogHelper::i(u"Already closed."_s);
}

// In state Aborted, CloseAsync skips the handshake and only drops and disposes the socket.
void WebSocketClient::OnSocketWasAborted()
{
    Forget(CloseAsync(NormalClosure, u"aboreted"_s));
}

void WebSocketClient::OnUnrecognizedError(const std::exception_ptr& failure)
{
    const auto* error = ExceptionAs<WebSocketError>(failure);
    Forget(CloseAsync(NormalClosure, error ? error->Message() : u"unexpected error occured."_s));
}

} // namespace kemu::live
