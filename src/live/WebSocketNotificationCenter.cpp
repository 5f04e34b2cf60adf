#include "live/WebSocketNotificationCenter.h"

#include "foundation/ApplicationLifeCycle.h"
#include "foundation/logging/Log.h"
#include "platform/FrameClock.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"
#include "requests/mappers/PlayerMapper.h"

namespace kemu::live {
namespace {

std::shared_ptr<WebSocketNotificationCenter>& LiveCenter()
{
    return ProcessWide<std::shared_ptr<WebSocketNotificationCenter>>();
}

QString IdOf(const graphql::Ref<GraphQLTypes::Player>& player)
{
    return player ? QString::number(player->id) : u"(nobody)"_s;
}

} // namespace

WebSocketNotificationCenter::WebSocketNotificationCenter(application::SessionRepositoryPtr sessions)
    : _sessions(std::move(sessions))
{}

void WebSocketNotificationCenter::BecomeLive()
{
    if (LiveCenter().get() == this)
        return;
    if (const auto previous = std::exchange(LiveCenter(), shared_from_this()))
        previous->Disconnect();
    auto& lifeCycle = ApplicationLifeCycle::Instance();
    _onFocus = lifeCycle.OnFocus.Subscribe([this] { Forget(ApplicationOnFocus()); });
    _onPaused = lifeCycle.OnPaused.Subscribe([this] { ApplicationOnPaused(); });
}

Task<> WebSocketNotificationCenter::ConnectAsync(QString host, QString authToken)
{
    BecomeLive();
    if (!_wsClient) {
        _wsClient = std::make_shared<KemuServerWSClient>();
        _wsClient->SetKemuServerDelegates(KemuServerDelegates(weak_from_this()));
    }
    _host = host;
    _authToken = authToken;
    const std::shared_ptr<KemuServerWSClient> client = _wsClient;
    co_await client->ConnectAsync(host, authToken);
    _isConnecting = true;
    _connectedAt = FrameClock::Instance().Now();
    // The center forgets its client before it closes it: an end that finds the client still held is a drop.
    _connectionLost = client->OnReceivingEnded.Subscribe([this, weak = std::weak_ptr(client)] {
        if (weak.lock() == _wsClient)
            OnConnectionLost();
    });
    OnConnected.Raise();
}

void WebSocketNotificationCenter::Disconnect()
{
    const auto self = shared_from_this();
    DropConnection();
    _onFocus.Reset();
    _onPaused.Reset();
    _host.clear();
    _authToken.clear();
    _hbRequest.reset();
    if (LiveCenter() == self)
        LiveCenter().reset();
}

void WebSocketNotificationCenter::StartHeartBeat(int playerId, const QString& deviceId)
{
    if (!_host.isEmpty())
        _hbRequest = std::make_shared<HeartBeatRequest>(playerId, deviceId);
    StartRememberedHeartBeat();
}

void WebSocketNotificationCenter::StartRememberedHeartBeat()
{
    if (!_isConnecting)
        Log::w(u"Start heartbeat canceled cause ws connection was not established."_s);
    else if (!_wsClient)
        Log::w(u"Start heartbeat canceled cause ws client disposed."_s);
    else
        _wsClient->StartHeartBeatThread(_hbRequest, HeartBeatInterval);
}

void WebSocketNotificationCenter::StopHeartBeat()
{
    if (_wsClient)
        _wsClient->StopHeartBeat();
}

Task<> WebSocketNotificationCenter::ApplicationOnFocus()
{
    _paused = false;
    co_await ReconnectAsync(0s);
}

Task<> WebSocketNotificationCenter::ReconnectAsync(Duration wait)
{
    if (wait > 0s)
        co_await Delay(wait);
    // A sign-in that ended in the background has a connection that no pause has dropped.
    if (_wsClient || _host.isEmpty() || _paused)
        co_return;
    // A refresh may have replaced the token since the last connection.
    const QString current = _sessions->GetAccessToken().Token;
    co_await ConnectAsync(_host, current.isEmpty() ? _authToken : current);
    if (_hbRequest)
        StartRememberedHeartBeat();
}

void WebSocketNotificationCenter::ApplicationOnPaused()
{
    _paused = true;
    StopHeartBeat();
    DropConnection();
}

void WebSocketNotificationCenter::OnConnectionLost()
{
    const Duration lasted = FrameClock::Instance().Now() - _connectedAt;
    Log::w(u"The live channel's connection dropped; it is made again."_s);
    StopHeartBeat();
    DropConnection();
    Forget(ReconnectAsync(lasted < ShortestConnection ? ShortestConnection : 0s));
}

void WebSocketNotificationCenter::DropConnection()
{
    _connectionLost.Reset();
    _isConnecting = false;
    if (const auto client = std::exchange(_wsClient, nullptr))
        client->Dispose();
}

void WebSocketNotificationCenter::OnReceiveChatMessage(const Message& message)
{
    if (!message.from) {
        Log::w(u"A chat message without a sender was dropped."_s);
        return;
    }
    OnReceiveChat.Raise(requests::WebSocketEntitiesTypeMapper::ToDomainModel(*message.from),
                        message.chat_room_id.value_or(0), message.body.value_or(QString()), DateTime::Now());
}

void WebSocketNotificationCenter::OnMatchRequested(const GraphQLTypes::MatchRequestInfo& /*info*/)
{
    Log::d(u"Match requested!"_s);
}

void WebSocketNotificationCenter::OnGuestRegistered(const graphql::Ref<GraphQLTypes::Player>& guest)
{
    Log::d("Guest registered! "_L1 + IdOf(guest));
}

void WebSocketNotificationCenter::OnLiked(const Message& message)
{
    Log::d("Liked! "_L1 + IdOf(message.from));
}

void WebSocketNotificationCenter::OnFollowed(const Message& message)
{
    Log::d("Followed! "_L1 + IdOf(message.from));
}

void WebSocketNotificationCenter::OnBeFriend(const Message& message)
{
    Log::d("Friend requested! "_L1 + IdOf(message.from));
}

void WebSocketNotificationCenter::OnRemoteDoublesRequested(const GraphQLTypes::Player& player)
{
    Log::d(u"RemoteDoubles requested! %1"_s.arg(player.id));
}

void WebSocketNotificationCenter::OnReceiveStampMessage(const GraphQLTypes::Stamp& stamp)
{
    Log::d("Stamp received! "_L1 + graphql::NameOf(stamp.message));
}

} // namespace kemu::live
