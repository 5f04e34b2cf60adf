/*
 * Gives the states and errors of the WebSocket their texts for messages and logs.
 */
#include "live/websocket/WebSocketTypes.h"

#include "platform/Checked.h"
#include "platform/Text.h"

#include <array>

namespace kemu::live {
namespace {

// Faulted shares the last return, so a value outside the enum reads as Faulted too.
QString NameOf(WebSocketError::Kind kind)
{
    switch (kind) {
    case WebSocketError::Kind::ConnectionClosedPrematurely:
        return u"ConnectionClosedPrematurely"_s;
    case WebSocketError::Kind::InvalidState:
        return u"InvalidState"_s;
    case WebSocketError::Kind::Faulted:
        break;
    }
    return u"Faulted"_s;
}

} // namespace

QString NameOf(WebSocketState state)
{
    // The state's value is the index, so the order must follow the enum: CloseSent is 3 and picks
    // the fourth name.
    constexpr std::array<QStringView, 7> Names{u"None",          u"Connecting", u"Open",   u"CloseSent",
                                               u"CloseReceived", u"Closed",     u"Aborted"};
    return At(Names, static_cast<int>(state)).toString();
}

WebSocketError::WebSocketError(Kind kind, const QString& message, int errorCode)
    : Exception(message)
    , _kind(kind)
    , _errorCode(errorCode)
{}

QString WebSocketError::Describe() const
{
    // All three go in with one arg call, so a "%1" within the message stays as it is.
    return u"WS error ErrorCode:%1\nWSErr%2\nmsg:%3"_s.arg(QString::number(_errorCode), NameOf(_kind),
                                                           Message());
}

WebSocketDisposed::WebSocketDisposed() : InvalidOperation(u"The WebSocket was disposed."_s) {}

} // namespace kemu::live
