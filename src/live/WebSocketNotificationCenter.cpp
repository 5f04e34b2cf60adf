#include "live/WebSocketNotificationCenter.h"

#include "foundation/ApplicationLifeCycle.h"
#include "foundation/logging/Log.h"
#include "platform/AppEvents.h"
#include "platform/Console.h"
#include "platform/FrameClock.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "requests/mappers/PlayerMapper.h"

#include <QScopedValueRollback>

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
    _onFocus = lifeCycle.OnFocus.Subscribe([this] { ApplicationOnFocus(); });
    _onPaused = lifeCycle.OnPaused.Subscribe([this] { ApplicationOnPaused(); });
    // Once the network is back, the channel need not wait for the next step of its back-off.
    _onNetworkChanged = AppEvents::Instance().NetworkChanged.Subscribe([this] {
        if (_reconnecting)
            Reconnect(0s);
    });
}

Task<> WebSocketNotificationCenter::ConnectAsync(QString host, QString authToken)
{
    BecomeLive();
    _host = host;
    _authToken = authToken;
    co_await ConnectClientAsync(std::move(host), std::move(authToken), WebSocketClient::ConnectPolicy());
}

Task<> WebSocketNotificationCenter::ConnectClientAsync(QString host, QString authToken, RetryPolicy policy)
{
    if (!_wsClient) {
        _wsClient = std::make_shared<KemuServerWSClient>();
        _wsClient->SetKemuServerDelegates(KemuServerDelegates(weak_from_this()));
    }
    const std::shared_ptr<KemuServerWSClient> client = _wsClient;
    if (const std::exception_ptr failure =
            co_await FailureOf(client->ConnectAsync(host, authToken, std::move(policy)))) {
        // Else the next reconnection would take the client that is left for a connection. One that a pause
        // or a sign-out dropped meanwhile is disposed already.
        if (_wsClient == client) {
            _wsClient.reset();
            client->Dispose();
        }
        std::rethrow_exception(failure);
    }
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
    _onNetworkChanged.Reset();
    _host.clear();
    _authToken.clear();
    _hbRequest.reset();
    WakeUp();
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

void WebSocketNotificationCenter::ApplicationOnFocus()
{
    _paused = false;
    _failures = 0;
    Reconnect(0s);
}

void WebSocketNotificationCenter::Reconnect(Duration wait)
{
    if (!_reconnecting) {
        Forget(KeepReconnectingAsync(wait));
    } else if (wait == 0s) {
        // An attempt under way may fail because of what brings this call: the next one follows at once.
        _tryAtOnce = true;
        WakeUp();
    }
}

void WebSocketNotificationCenter::WakeUp()
{
    // The reconnection resumes within the call, and may wait again: on a new source.
    const std::stop_source woken = std::exchange(_wakeUp, std::stop_source());
    woken.request_stop();
}

Task<> WebSocketNotificationCenter::KeepReconnectingAsync(Duration wait)
{
    const QScopedValueRollback reconnecting(_reconnecting, true);
    // A change of network ends a wait.
    AppEvents::Instance().FollowNetwork();
    for (;;) {
        if (wait > 0s && !std::exchange(_tryAtOnce, false))
            co_await FailureOf(Delay(wait, _wakeUp.get_token()));
        _tryAtOnce = false;
        if (!MayReconnect())
            co_return;
        const std::exception_ptr failure = co_await FailureOf(ReconnectOnceAsync());
        if (!failure)
            co_return;
        Console::LogException(failure);
        // A pause or a sign-out that ended the attempt ends the reconnection too.
        if (!MayReconnect())
            co_return;
        wait = NextWait();
    }
}

Task<> WebSocketNotificationCenter::ReconnectOnceAsync()
{
    // A refresh may have replaced the token since the last connection.
    const QString current = _sessions->GetAccessToken().Token;
    // One attempt: the waits between attempts are the center's, which a focus or the network cut short.
    co_await ConnectClientAsync(_host, current.isEmpty() ? _authToken : current, RetryPolicy{{0s}});
    if (_hbRequest)
        StartRememberedHeartBeat();
}

bool WebSocketNotificationCenter::MayReconnect() const
{
    // A sign-in that ended in the background has a connection that no pause has dropped.
    return !_wsClient && !_host.isEmpty() && !_paused;
}

Duration WebSocketNotificationCenter::NextWait()
{
    const int doublings = std::min(_failures++, 16);
    const Duration step = std::min<Duration>(FirstWait * (Duration::rep{1} << doublings), LongestWait);
    return step - Duration(Random::Range(0, static_cast<int>(step.count() / 10) + 1));
}

void WebSocketNotificationCenter::ApplicationOnPaused()
{
    _paused = true;
    StopHeartBeat();
    DropConnection();
    WakeUp();
}

void WebSocketNotificationCenter::OnConnectionLost()
{
    const Duration lasted = FrameClock::Instance().Now() - _connectedAt;
    Log::w(u"The live channel's connection dropped; it is made again."_s);
    StopHeartBeat();
    DropConnection();
    if (lasted >= ShortestConnection) {
        _failures = 0;
        Reconnect(0s);
    } else {
        Reconnect(std::max(ShortestConnection, NextWait()));
    }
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
