/*
 * Takes one text from the server and routes it in stages. Two plain words go to the heart-beat
 * listener; other non-empty text must be a JSON object, is read into `KemuServerMessageEntities`
 * and is routed by which member is present. A notification is then routed by its service code and
 * a remote operation by its event code, which also selects the record that its JSON is read into.
 * Listeners are locked before use, so they stay alive through the call.
 */
#include "live/kemuserver/KemuServerDelegates.h"

#include "live/Exceptions.h"
#include "live/websocket/LogHelper.h"
#include "platform/Text.h"

#include <algorithm>

namespace kemu::live {
namespace {

using KemuServerWSMessages::KemuServerMessageEntities;
using KemuServerWSMessages::RemoteOperationEventCode;
using MessageListener = IKemuServerMessageEventListener;
using RemoteListener = IKemuServerMessageRemoteDoublesEventListener;

/// For log lines, which have to cope with a code that is absent or no member.
template <graphql::Enumeration Code>
QString Describe(std::optional<Code> code)
{
    // An absent code gives an empty text, and a number outside the enumeration gives its digits.
    // For `RemoteOperationEventCode`, 3 is found in the table and gives its name, while 42 is not
    // found and gives "42".
    if (!code)
        return {};
    const auto members = MembersOf(*code);
    const auto member = std::ranges::find(members, static_cast<int>(*code), &graphql::EnumMember::Number);
    return member == members.end() ? QString::number(static_cast<int>(*code)) : graphql::NameOf(*code);
}

Json ParseObject(const QString& response)
{
    std::optional<Json> json = ParseJson(response.toUtf8());
    // Valid JSON is not enough: `[1]` or `42` parses but is refused, because `Dispatch` reads
    // members by key.
    if (json && json->is_object())
        return std::move(*json);
    // The text is not quoted: it may be somebody's chat.
    const FormatError cause(json ? u"The text is no JSON object."_s : u"The text is no JSON."_s);
    LogHelper::e("JSON parse error -> "_L1 + cause.Message());
    // The reason travels inside the `ParseResponseError` as an exception pointer.
    throw ParseResponseError(std::make_exception_ptr(cause));
}

void DispatchNotification(const MessageListener::Message& message, MessageListener& listener)
{
    using enum GraphQLTypes::ServiceCode;

    LogHelper::d("ShootCallback sub.receive_message:"_L1 + Describe(message.service_code));
    // An empty optional compares unequal to a plain value, so an absent code matches no branch.
    // Neither does a code other than these four; such a message is logged and then dropped without
    // an error.
    if (message.service_code == newChatMessage)
        listener.OnReceiveChatMessage(message);
    else if (message.service_code == newFollower)
        listener.OnFollowed(message);
    else if (message.service_code == newFriend)
        listener.OnBeFriend(message);
    else if (message.service_code == newThumbsUpReceive)
        listener.OnLiked(message);
}

void DispatchRemoteOperation(RemoteOperationEventCode code, const Json& json, RemoteListener& listener)
{
    // The record type is deduced from the listener method's parameter, so naming the method also
    // decides how the JSON is read: `OnLoadPageUnit` takes a `PagedUnitListEvent`, so `unitIdList`
    // is filled.
    const auto call = [&]<typename Event>(void (RemoteListener::*operation)(const Event&)) {
        (listener.*operation)(graphql::Read<Event>(json));
    };
    // There is no `default`: a number that is no member, such as 42, matches no case, and the
    // operation is dropped.
    switch (code) {
        using enum RemoteOperationEventCode;
    case GotUnitList:
        return call(&RemoteListener::OnUnitListLoaded);
    case PagedUnitList:
        return call(&RemoteListener::OnLoadPageUnit);
    case ChangedLobbyStatus:
        return call(&RemoteListener::OnLobbyStatusChanged);
    case ChangedThrowOrder:
        return call(&RemoteListener::OnThrowOrderChanged);
    case BrokenUpRemote:
        return call(&RemoteListener::OnBrokenUpRemoteDoubles);
    case RequestedMatch:
        return call(&RemoteListener::OnRequestedMatch);
    case GotRequestMatchResult:
        return call(&RemoteListener::OnReceiveRequestMatchResult);
    case RespondedMatchRequest:
        return call(&RemoteListener::OnRespondedMatchRequest);
    case ExitedMatch:
        return call(&RemoteListener::OnExitedMatch);
    case BrokenConnection:
        return call(&RemoteListener::OnConnectionWasBroken);
    case RecoveredConnection:
        return call(&RemoteListener::OnRecoveredConnection);
    }
}

} // namespace

KemuServerDelegates::KemuServerDelegates(
    std::weak_ptr<IKemuServerMessageEventListener> listener,
    std::weak_ptr<IKemuServerHeartBeatMessageEventListener> heartBeatMessageEventListener,
    std::weak_ptr<IKemuServerMessageRemoteDoublesEventListener> remoteDoublesEventListener)
    : _listener(std::move(listener))
    , _heartBeatMessageEventListener(std::move(heartBeatMessageEventListener))
    , _remoteDoublesEventListener(std::move(remoteDoublesEventListener))
{}

void KemuServerDelegates::InvokeDelegates(const QString& response) const
{
    // Both words are matched exactly, including case. "OK" would go on to the JSON parser and fail
    // there, whereas empty text is ignored.
    if (response == "Unauthenticated"_L1) {
        if (const auto listener = _heartBeatMessageEventListener.lock())
            listener->OnReceiveUnAuthorized();
    } else if (response == "ok"_L1) {
        if (const auto listener = _heartBeatMessageEventListener.lock())
            listener->OnReceiveOK();
    } else if (!response.isEmpty()) {
        Dispatch(ParseObject(response));
    }
}

void KemuServerDelegates::Dispatch(const Json& json) const
{
    // Reading comes before the check for a listener, so a member of the wrong type throws even
    // when nobody is left to be told.
    const auto entities = graphql::Read<KemuServerMessageEntities>(json);
    const auto listener = _listener.lock();
    const auto remoteListener = _remoteDoublesEventListener.lock();
    if (!listener)
        return;

    // The order of these tests is a priority, and one message leads to one branch. If
    // `match_requested` and `stamp_messages_received` are both present, just `OnMatchRequested` is
    // called. Members without a branch, such as `card_switched`, cause no call.
    if (entities.match_requested) {
        listener->OnMatchRequested(*entities.match_requested);
    } else if (entities.guest_registered) {
        listener->OnGuestRegistered(entities.guest_registered->guest_player);
    } else if (entities.receive_message) {
        DispatchNotification(*entities.receive_message, *listener);
    } else if (entities.remote_doubles_requested) {
        listener->OnRemoteDoublesRequested(*entities.remote_doubles_requested);
    } else if (entities.stamp_messages_received) {
        listener->OnReceiveStampMessage(*entities.stamp_messages_received);
    } else if (entities.receive_remote_operation && remoteListener) {
        const auto code = entities.receive_remote_operation->code;
        LogHelper::d("RemoteDoublesOperation Received => "_L1 + Describe(code));
        // `entities` holds no more than the code of the operation, so its other members are read
        // from the raw JSON once the code has told which record fits. The key exists here, since
        // the optional was filled from it.
        if (code)
            DispatchRemoteOperation(*code, json.at("receive_remote_operation"), *remoteListener);
    }
}

} // namespace kemu::live
