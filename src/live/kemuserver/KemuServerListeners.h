/*
 * Defines the calls through which messages from the game server reach the rest of the program,
 * split into general messages, answers to a heart-beat and remote doubles operations.
 * `KemuServerDelegates` chooses the method and calls it directly from within `InvokeDelegates`, so
 * an exception from an implementation passes through to whoever delivered the text. Records are
 * handed over by reference and belong to the dispatcher for the length of the call, so an
 * implementation must copy what it wants to keep.
 */
#pragma once

#include "live/kemuserver/KemuServerWSMessages.h"

namespace kemu::live {

namespace GraphQLTypes = graphql::GraphQLTypes;

class IKemuServerMessageEventListener
{
public:
    using Message = KemuServerWSMessages::Message;

    virtual ~IKemuServerMessageEventListener() = default;

    virtual void OnMatchRequested(const GraphQLTypes::MatchRequestInfo& info) = 0;
    /// The guest may be absent.
    virtual void OnGuestRegistered(const graphql::Ref<GraphQLTypes::Player>& guest) = 0;
    // This and the next three calls share one record type; `service_code` has already been used to
    // choose among them.
    virtual void OnLiked(const Message& message) = 0;
    virtual void OnFollowed(const Message& message) = 0;
    virtual void OnBeFriend(const Message& message) = 0;
    virtual void OnReceiveChatMessage(const Message& message) = 0;
    virtual void OnRemoteDoublesRequested(const GraphQLTypes::Player& player) = 0;
    virtual void OnReceiveStampMessage(const GraphQLTypes::Stamp& stamp) = 0;
};

/// The server's plain answers to a heart-beat.
class IKemuServerHeartBeatMessageEventListener
{
public:
    virtual ~IKemuServerHeartBeatMessageEventListener() = default;

    virtual void OnReceiveOK() = 0;
    virtual void OnReceiveUnAuthorized() = 0;
};

// Apart from `code`, by which the call was chosen, the members of these records may be empty and
// need a check before use.
class IKemuServerMessageRemoteDoublesEventListener
{
public:
    virtual ~IKemuServerMessageRemoteDoublesEventListener() = default;

    virtual void OnUnitListLoaded(const KemuServerWSMessages::GotUnitListEvent& event) = 0;
    virtual void OnConnectionWasBroken(const KemuServerWSMessages::BrokenConnectionEvent& event) = 0;
    virtual void OnBrokenUpRemoteDoubles(const KemuServerWSMessages::BrokenUpRemoteEvent& event) = 0;
    virtual void OnExitedMatch(const KemuServerWSMessages::ExitedMatchEvent& event) = 0;
    virtual void OnLoadPageUnit(const KemuServerWSMessages::PagedUnitListEvent& event) = 0;
    virtual void OnRecoveredConnection(const KemuServerWSMessages::RecoveredConnectionEvent& event) = 0;
    virtual void OnRequestedMatch(const KemuServerWSMessages::RequestedMatchEvent& event) = 0;
    virtual void OnLobbyStatusChanged(const KemuServerWSMessages::ChangedLobbyStatusEvent& event) = 0;
    virtual void OnThrowOrderChanged(const KemuServerWSMessages::ChangedThrowOrderEvent& event) = 0;
    virtual void OnRespondedMatchRequest(const KemuServerWSMessages::RespondedMatchRequestEvent& event) = 0;
    virtual void
    OnReceiveRequestMatchResult(const KemuServerWSMessages::GotRequestMatchResultEvent& event) = 0;
};

} // namespace kemu::live
