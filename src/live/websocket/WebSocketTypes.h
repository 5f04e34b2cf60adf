#pragma once

#include "platform/Exception.h"

#include <QString>

namespace kemu::live {

enum class WebSocketState
{
    None = 0,
    Connecting = 1,
    Open = 2,
    CloseSent = 3,
    CloseReceived = 4,
    Closed = 5,
    Aborted = 6,
};

QString NameOf(WebSocketState state);

/// A close code of RFC 6455. A server may send others.
enum class WebSocketCloseStatus
{
    NormalClosure = 1000,
    InvalidMessageType = 1003,
    MessageTooBig = 1009,
};

enum class WebSocketMessageType
{
    Text = 0,
    Binary = 1,
    Close = 2,
    /// A text beyond `WebSocket::MaxMessageBytes`. Nothing of it is kept.
    TooBig = 3,
};

struct WebSocketMessage
{
    WebSocketMessageType Type = WebSocketMessageType::Text;
    QString Text{};
};

class WebSocketError final : public Exception
{
public:
    enum class Kind
    {
        Faulted = 2,
        ConnectionClosedPrematurely = 8,
        InvalidState = 9,
    };

    /// `errorCode` is Qt's socket error, where there is one.
    WebSocketError(Kind kind, const QString& message, int errorCode = -1);

    Kind GetKind() const { return _kind; }

    /// Code, kind and message, as the log shows them.
    QString Describe() const;

private:
    Kind _kind;
    int _errorCode;
};

/// The socket was disposed before the operation, or during it.
class WebSocketDisposed final : public InvalidOperation
{
public:
    WebSocketDisposed();
};

} // namespace kemu::live
