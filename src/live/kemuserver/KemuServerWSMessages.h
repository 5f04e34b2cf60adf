#pragma once

#include "graphql/Read.h"
#include "graphql/types/Guest.h"
#include "graphql/types/LobbyStatus.h"
#include "graphql/types/MatchInfo.h"
#include "graphql/types/MatchRequestInfo.h"
#include "graphql/types/MatchRequestResult.h"
#include "graphql/types/MatchResponse.h"
#include "graphql/types/MatchUpWinCount.h"
#include "graphql/types/OnlineUnit.h"
#include "graphql/types/OnlineUnitConnection.h"
#include "graphql/types/Player.h"
#include "graphql/types/ServiceCode.h"
#include "graphql/types/Stamp.h"
#include "graphql/types/UnitRating.h"

/// What the game server pushes. Members are named after their JSON keys; one that is absent or null is empty.
namespace kemu::live::KemuServerWSMessages {

namespace GraphQLTypes = graphql::GraphQLTypes;
using graphql::List;
using graphql::Ref;
using FieldList = std::span<const graphql::Field>;

/// A notification: a chat message, a new follower or friend, a thumbs-up.
struct Message
{
    std::optional<QString> body;
    Ref<GraphQLTypes::Player> from;
    /// Sent as a name or as a number, which need not be a member.
    std::optional<GraphQLTypes::ServiceCode> service_code;
    std::optional<int> to_player_id;
    std::optional<int> chat_room_id;

    static FieldList Fields();
};

enum class RemoteOperationEventCode
{
    GotUnitList = 0,
    PagedUnitList = 1,
    ChangedLobbyStatus = 2,
    ChangedThrowOrder = 3,
    BrokenUpRemote = 4,
    RequestedMatch = 5,
    GotRequestMatchResult = 6,
    RespondedMatchRequest = 7,
    ExitedMatch = 8,
    BrokenConnection = 9,
    RecoveredConnection = 10,
};

std::span<const graphql::EnumMember> MembersOf(RemoteOperationEventCode);

/// An operation in a remote doubles match. Its code says which of the records below the same object is.
struct RemoteOperationEvent
{
    /// Sent as a name or as a number, which need not be a member.
    std::optional<RemoteOperationEventCode> code;

    static FieldList Fields();
};

struct GotUnitListEvent : RemoteOperationEvent
{
    Ref<GraphQLTypes::OnlineUnitConnection> units;

    static FieldList Fields();
};

struct PagedUnitListEvent : RemoteOperationEvent
{
    List<int> unitIdList;

    static FieldList Fields();
};

struct ChangedLobbyStatusEvent : RemoteOperationEvent
{
    std::optional<GraphQLTypes::LobbyStatus> status;

    static FieldList Fields();
};

struct ChangedThrowOrderEvent : RemoteOperationEvent
{
    Ref<GraphQLTypes::OnlineUnit> unit;

    static FieldList Fields();
};

struct BrokenUpRemoteEvent : RemoteOperationEvent
{
    Ref<GraphQLTypes::OnlineUnit> unit;

    static FieldList Fields();
};

struct RequestedMatchEvent : RemoteOperationEvent
{
    Ref<GraphQLTypes::MatchRequestInfo> requestInfo;

    static FieldList Fields();
};

struct GotRequestMatchResultEvent : RemoteOperationEvent
{
    Ref<GraphQLTypes::MatchRequestResult> result;

    static FieldList Fields();
};

struct RespondedMatchRequestEvent : RemoteOperationEvent
{
    std::optional<GraphQLTypes::MatchResponse> response;
    Ref<GraphQLTypes::MatchInfo> matchInfo;
    Ref<GraphQLTypes::MatchUpWinCount> winCount;
    std::optional<QString> signalingServer;
    std::optional<QString> stunServer;
    std::optional<QString> turnServer;
    List<Ref<GraphQLTypes::UnitRating>> unitRatings;

    static FieldList Fields();
};

struct ExitedMatchEvent : RemoteOperationEvent
{};

struct BrokenConnectionEvent : RemoteOperationEvent
{
    std::optional<int> playerId;

    static FieldList Fields();
};

struct RecoveredConnectionEvent : RemoteOperationEvent
{
    std::optional<int> playerId;

    static FieldList Fields();
};

/// The whole of one JSON message.
struct KemuServerMessageEntities
{
    Ref<GraphQLTypes::Player> card_switched;
    Ref<GraphQLTypes::Player> public_entry_arrived;
    Ref<GraphQLTypes::Guest> guest_registered;
    std::optional<Message> receive_message;
    Ref<GraphQLTypes::Player> remote_doubles_requested;
    std::optional<RemoteOperationEvent> receive_remote_operation;
    Ref<GraphQLTypes::MatchRequestInfo> match_requested;
    Ref<GraphQLTypes::Stamp> stamp_messages_received;
    Ref<GraphQLTypes::Player> pro_entry_arrived;
    std::optional<QString> pro_entry_canceled;

    static FieldList Fields();
};

} // namespace kemu::live::KemuServerWSMessages
