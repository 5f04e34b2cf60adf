/*
 * Ties the socket client to the message dispatcher and to one heart-beat. Incoming text goes to
 * `_delegates`, or is dropped if none are set. The heart-beat reports to this same object, which
 * logs its start and turns its failures into exceptions.
 */
#include "live/kemuserver/KemuServerWSClient.h"

#include "live/Exceptions.h"
#include "live/websocket/LogHelper.h"
#include "platform/Text.h"

namespace kemu::live {

void KemuServerWSClient::StartHeartBeatThread(std::shared_ptr<const IHeartBeatRequest> request,
                                              Duration heartBeatInterval)
{
    LogHelper::d(u"Try start HeartBeat thread."_s);
    // A heart-beat that has ended no longer counts, so a new one can replace it without a stop in
    // between.
    if (IsBeating()) {
        LogHelper::w(u"HeartBeat already started."_s);
        return;
    }
    // `shared_from_this` throws `std::bad_weak_ptr` unless a `shared_ptr` already owns this
    // client.
    const auto self = std::static_pointer_cast<KemuServerWSClient>(shared_from_this());
    _heartBeatThread = std::make_shared<HeartBeatThread>(self, self, std::move(request), heartBeatInterval);
    _heartBeatThread->Run();
}

void KemuServerWSClient::StopHeartBeat()
{
    LogHelper::d(u"Try stop HeartBeat."_s);
    // The member is emptied before `Dispose` runs, so a call back into this client meanwhile finds
    // no heart-beat.
    if (IsBeating())
        std::exchange(_heartBeatThread, nullptr)->Dispose();
    LogHelper::d(u"Stop HeartBeat completely!"_s);
}

Task<> KemuServerWSClient::CloseAsync(WebSocketCloseStatus status, QString description, std::stop_token token)
{
    // This method is no coroutine, so the heart-beat stops at the call itself, before the base
    // class begins to close.
    StopHeartBeat();
    return WebSocketClient::CloseAsync(status, std::move(description), std::move(token));
}

void KemuServerWSClient::OnMessageReceived(const QString& message)
{
    if (_delegates)
        _delegates->InvokeDelegates(message);
}

void KemuServerWSClient::OnReceiveMessageCanceled()
{
    throw ReceiveMessageCanceled();
}

void KemuServerWSClient::OnSendHeartBeatFailed()
{
    throw HeartBeatSendFailed();
}

void KemuServerWSClient::OnHeartBeatCanceled()
{
    throw HeartBeatCanceled();
}

void KemuServerWSClient::OnHeartBeatTimerStarted()
{
    LogHelper::d(u"HeartBeatTimer started."_s);
}

void KemuServerWSClient::OnStartHeartBeat()
{
    LogHelper::d(u"HeartBeat started."_s);
}

void KemuServerWSClient::OnHeartBeatUnAvailable()
{
    throw HeartBeatUnAvailable();
}

} // namespace kemu::live
