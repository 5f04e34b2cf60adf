/*
 * Lists which JSON key fills which member of each record, as tables for the `graphql` reader. The
 * tables are static constants, so the spans returned stay valid after the call. Tables of remote
 * operations begin with the code, which `WithCode` adds. A record and its table must change
 * together, because a member without a row has nothing here that fills it.
 */
#include "live/kemuserver/KemuServerWSMessages.h"

namespace kemu::live::KemuServerWSMessages {
namespace {

using graphql::Field;

/// As `Field::Of`, for an optional enumeration that may also come as a number.
template <auto Member, typename Record>
constexpr Field NameOrNumber(std::string_view name)
{
    // `Record` has to be the type the table is for: the record arrives as `void*`, and the cast
    // checks nothing.
    return {name, [](void* record, const Json& json) {
                auto& member = static_cast<Record*>(record)->*Member;
                using Optional = std::remove_reference_t<decltype(member)>;
                // A number is cast as it stands, without a look at the members: 9 becomes
                // `BrokenConnection`, while 42 is kept as a value that matches no case. Anything
                // that is not a number is read as an ordinary optional enumeration.
                member = json.is_number() ? static_cast<Optional::value_type>(graphql::Read<int>(json))
                                          : graphql::Read<Optional>(json);
            }};
}

/// The fields of an operation's record: its code, then its own.
template <typename Event>
constexpr auto WithCode(std::same_as<Field> auto... own)
{
    // `&Event::code` is typed as a pointer into the base that declares it, so `Event` is passed
    // separately to make the cast name the derived record. The array's size follows from the
    // arguments: one own field gives two rows.
    return std::array{NameOrNumber<&Event::code, Event>("code"), own...};
}

} // namespace

// The argument's type selects this overload and its value is not used, so asking with a code that
// is no member works too.
std::span<const graphql::EnumMember> MembersOf(RemoteOperationEventCode)
{
    // These pairs repeat the enumeration in the header and must change with it. A member left out
    // here would be logged by `Describe` as a bare number.
    static constexpr graphql::EnumMember Members[] = {
        {"GotUnitList", 0},           {"PagedUnitList", 1},         {"ChangedLobbyStatus", 2},
        {"ChangedThrowOrder", 3},     {"BrokenUpRemote", 4},        {"RequestedMatch", 5},
        {"GotRequestMatchResult", 6}, {"RespondedMatchRequest", 7}, {"ExitedMatch", 8},
        {"BrokenConnection", 9},      {"RecoveredConnection", 10},
    };
    return Members;
}

FieldList Message::Fields()
{
    static constexpr Field Rows[] = {
        Field::Of<&Message::body>("body"),
        Field::Of<&Message::from>("from"),
        NameOrNumber<&Message::service_code, Message>("service_code"),
        Field::Of<&Message::to_player_id>("to_player_id"),
        Field::Of<&Message::chat_room_id>("chat_room_id"),
    };
    return Rows;
}

FieldList RemoteOperationEvent::Fields()
{
    // One row, the code, is enough for the first reading of an operation. `ExitedMatchEvent`
    // inherits this table, as it adds no members.
    static constexpr auto Rows = WithCode<RemoteOperationEvent>();
    return Rows;
}

FieldList GotUnitListEvent::Fields()
{
    // The code has a row here again because the second reading fills a new record from the JSON
    // and takes nothing over from the first.
    static constexpr auto Rows = WithCode<GotUnitListEvent>(Field::Of<&GotUnitListEvent::units>("units"));
    return Rows;
}

FieldList PagedUnitListEvent::Fields()
{
    static constexpr auto Rows =
        WithCode<PagedUnitListEvent>(Field::Of<&PagedUnitListEvent::unitIdList>("unitIdList"));
    return Rows;
}

FieldList ChangedLobbyStatusEvent::Fields()
{
    static constexpr auto Rows =
        WithCode<ChangedLobbyStatusEvent>(Field::Of<&ChangedLobbyStatusEvent::status>("status"));
    return Rows;
}

FieldList ChangedThrowOrderEvent::Fields()
{
    static constexpr auto Rows =
        WithCode<ChangedThrowOrderEvent>(Field::Of<&ChangedThrowOrderEvent::unit>("unit"));
    return Rows;
}

FieldList BrokenUpRemoteEvent::Fields()
{
    static constexpr auto Rows = WithCode<BrokenUpRemoteEvent>(Field::Of<&BrokenUpRemoteEvent::unit>("unit"));
    return Rows;
}

FieldList RequestedMatchEvent::Fields()
{
    static constexpr auto Rows =
        WithCode<RequestedMatchEvent>(Field::Of<&RequestedMatchEvent::requestInfo>("requestInfo"));
    return Rows;
}

FieldList GotRequestMatchResultEvent::Fields()
{
    static constexpr auto Rows =
        WithCode<GotRequestMatchResultEvent>(Field::Of<&GotRequestMatchResultEvent::result>("result"));
    return Rows;
}

FieldList RespondedMatchRequestEvent::Fields()
{
    using Self = RespondedMatchRequestEvent;
    // Seven fields of its own and the code make eight rows.
    static constexpr auto Rows = WithCode<Self>(
        Field::Of<&Self::response>("response"), Field::Of<&Self::matchInfo>("matchInfo"),
        Field::Of<&Self::winCount>("winCount"), Field::Of<&Self::signalingServer>("signalingServer"),
        Field::Of<&Self::stunServer>("stunServer"), Field::Of<&Self::turnServer>("turnServer"),
        Field::Of<&Self::unitRatings>("unitRatings"));
    return Rows;
}

FieldList BrokenConnectionEvent::Fields()
{
    static constexpr auto Rows =
        WithCode<BrokenConnectionEvent>(Field::Of<&BrokenConnectionEvent::playerId>("playerId"));
    return Rows;
}

FieldList RecoveredConnectionEvent::Fields()
{
    // The members equal those of `BrokenConnectionEvent`, but the table cannot be shared, since
    // its rows cast to one particular record type.
    static constexpr auto Rows =
        WithCode<RecoveredConnectionEvent>(Field::Of<&RecoveredConnectionEvent::playerId>("playerId"));
    return Rows;
}

FieldList KemuServerMessageEntities::Fields()
{
    using Self = KemuServerMessageEntities;
    // The order of the rows does not decide which listener method is called; the order of tests in
    // `KemuServerDelegates::Dispatch` does. With both `guest_registered` and `match_requested`
    // present, the latter wins although it is listed later.
    static constexpr Field Rows[] = {
        Field::Of<&Self::card_switched>("card_switched"),
        Field::Of<&Self::public_entry_arrived>("public_entry_arrived"),
        Field::Of<&Self::guest_registered>("guest_registered"),
        Field::Of<&Self::receive_message>("receive_message"),
        Field::Of<&Self::remote_doubles_requested>("remote_doubles_requested"),
        Field::Of<&Self::receive_remote_operation>("receive_remote_operation"),
        Field::Of<&Self::match_requested>("match_requested"),
        Field::Of<&Self::stamp_messages_received>("stamp_messages_received"),
        Field::Of<&Self::pro_entry_arrived>("pro_entry_arrived"),
        Field::Of<&Self::pro_entry_canceled>("pro_entry_canceled"),
    };
    return Rows;
}

} // namespace kemu::live::KemuServerWSMessages
