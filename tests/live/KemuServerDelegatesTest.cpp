/*
 * Feeds raw server texts to the message dispatcher and checks which listener method each one
 * reaches. A single listener stands in for all three interfaces and writes each call into one
 * string, so a test compares that string with the expected call. CallsFor builds a new listener
 * and dispatcher for every text, so no case can affect the next. The cases cover plain words, JSON
 * events, remote operations by code, absent listeners and malformed input.
 */
#include "live/kemuserver/KemuServerDelegates.h"

#include "live/Exceptions.h"
#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

namespace Messages = live::KemuServerWSMessages;
namespace Types = graphql::GraphQLTypes;

struct Listener final : live::IKemuServerMessageEventListener,
                        live::IKemuServerHeartBeatMessageEventListener,
                        live::IKemuServerMessageRemoteDoublesEventListener
{
    // A detail of 0 is left out, so Note("chat", 9) gives "chat 9" and Note("chat") gives "chat".
    // Calls are joined without a separator, so an unexpected second call spoils the comparison.
    void Note(const std::string& call, int detail = 0)
    {
        Calls += detail ? call + ' ' + std::to_string(detail) : call;
    }

    void OnMatchRequested(const Types::MatchRequestInfo&) override { Note("match"); }
    void OnGuestRegistered(const graphql::Ref<Types::Player>& guest) override
    {
        // A guest may be missing from the event, in which case the bare "guest" is recorded.
        Note("guest", guest ? guest->id : 0);
    }
    void OnLiked(const Message&) override { Note("liked"); }
    void OnFollowed(const Message& message) override { Note("followed", message.to_player_id.value_or(0)); }
    void OnBeFriend(const Message&) override { Note("friend"); }
    void OnReceiveChatMessage(const Message& message) override
    {
        Note("chat", message.chat_room_id.value_or(0));
    }
    void OnRemoteDoublesRequested(const Types::Player& player) override { Note("doubles", player.id); }
    void OnReceiveStampMessage(const Types::Stamp&) override { Note("stamp"); }

    void OnReceiveOK() override { Note("ok"); }
    void OnReceiveUnAuthorized() override { Note("unauthorized"); }

    void OnUnitListLoaded(const Messages::GotUnitListEvent&) override { Note("GotUnitList"); }
    void OnLoadPageUnit(const Messages::PagedUnitListEvent& event) override
    {
        // Records the last id, so [7,3] gives 3. That shows the list was read as well as the code.
        Note("PagedUnitList", event.unitIdList ? event.unitIdList->back() : 0);
    }
    void OnLobbyStatusChanged(const Messages::ChangedLobbyStatusEvent&) override
    {
        Note("ChangedLobbyStatus");
    }
    void OnThrowOrderChanged(const Messages::ChangedThrowOrderEvent&) override { Note("ChangedThrowOrder"); }
    void OnBrokenUpRemoteDoubles(const Messages::BrokenUpRemoteEvent&) override { Note("BrokenUpRemote"); }
    void OnRequestedMatch(const Messages::RequestedMatchEvent&) override { Note("RequestedMatch"); }
    void OnReceiveRequestMatchResult(const Messages::GotRequestMatchResultEvent&) override
    {
        Note("GotRequestMatchResult");
    }
    void OnRespondedMatchRequest(const Messages::RespondedMatchRequestEvent&) override
    {
        Note("RespondedMatchRequest");
    }
    void OnExitedMatch(const Messages::ExitedMatchEvent&) override { Note("ExitedMatch"); }
    void OnConnectionWasBroken(const Messages::BrokenConnectionEvent& event) override
    {
        Note("BrokenConnection", event.playerId.value_or(0));
    }
    void OnRecoveredConnection(const Messages::RecoveredConnectionEvent&) override
    {
        Note("RecoveredConnection");
    }

    std::string Calls;
};

std::string CallsFor(const std::string& text, bool withOptionalListeners = true)
{
    const auto listener = std::make_shared<Listener>();
    // The first listener is always given; the two others become null together when the optional
    // ones are left out.
    const auto optional = withOptionalListeners ? listener : nullptr;
    live::KemuServerDelegates(listener, optional, optional).InvokeDelegates(QString::fromStdString(text));
    return listener->Calls;
}

TEST(KemuServerDelegates, TheFirstMemberPresentDecidesTheOneCall)
{
    // Priority is the dispatcher's own and not the order in the text: match_requested wins though
    // it comes last in its case. A member that is null counts as absent, so the guest is reported
    // there. A member that is present but leads to no call still ends the search, as service_code
    // 3 does before the stamp.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"ok", "ok"},
        {"Unauthenticated", "unauthorized"},
        {"{}", ""},
        {R"({"card_switched":{"id":1},"pro_entry_canceled":"x","unknown":1})", ""},
        {R"({"receive_message":{"service_code":2},"guest_registered":{},"match_requested":{}})", "match"},
        {R"({"match_requested":null,"guest_registered":{"guest_player":{"id":5}}})", "guest 5"},
        {R"({"guest_registered":{},"receive_message":{"service_code":2}})", "guest"},
        {R"({"receive_message":{"service_code":"newChatMessage","chat_room_id":9}})", "chat 9"},
        {R"({"receive_message":{"service_code":5,"to_player_id":4,"chat_room_id":null}})", "followed 4"},
        {R"({"receive_message":{"service_code":6}})", "friend"},
        {R"({"receive_message":{"service_code":7}})", "liked"},
        {R"({"receive_message":{"service_code":3},"stamp_messages_received":{}})", ""},
        {R"({"receive_message":{"service_code":99}})", ""},
        {R"({"stamp_messages_received":{},"remote_doubles_requested":{"id":8}})", "doubles 8"},
        {R"({"receive_remote_operation":{"code":8},"stamp_messages_received":{}})", "stamp"},
        {R"({"receive_remote_operation":{"code":1,"unitIdList":[7,3]}})", "PagedUnitList 3"},
        {R"({"receive_remote_operation":{"code":9,"playerId":6}})", "BrokenConnection 6"},
        {R"({"receive_remote_operation":{"code":11}})", ""},
    };
    for (const auto& [text, calls] : cases)
        EXPECT_EQ(CallsFor(text), calls) << text;
}

TEST(KemuServerDelegates, EachRemoteOperationArrivesAsTheRecordOfItsCode)
{
    // Each code must be understood as a name and as a number. The listener's remote methods record
    // exactly these names, so the name itself is the expected call.
    for (const auto& [name, number] : MembersOf(Messages::RemoteOperationEventCode{})) {
        for (const Json& code : {Json(name), Json(number)})
            EXPECT_EQ(CallsFor(R"({"receive_remote_operation":{"code":)" + code.dump() + "}}"), name);
    }
}

TEST(KemuServerDelegates, WhatIsMeantForAnAbsentListenerIsDropped)
{
    // The first two texts are meant for the heartbeat listener and the third for the remote
    // doubles listener, both null here.
    for (const auto* text : {"ok", "Unauthenticated", R"({"receive_remote_operation":{"code":4}})"})
        EXPECT_EQ(CallsFor(text, false), "");
}

TEST(KemuServerDelegates, MalformedMessagesFail)
{
    // Must exist before the loop to catch what is logged during it.
    const ConsoleSpy console;
    // "[]", "7" and "null" are valid JSON but not objects, and the words must match exactly,
    // including case and spaces.
    for (const auto* text : {"OK", " ok", "[]", "7", "null", R"({"body":"cut o)"})
        EXPECT_THROW(CallsFor(text), live::ParseResponseError) << text;
    // Six texts, one log line each.
    EXPECT_EQ(console.Text().count(u"JSON parse error -> "), 6);

    // This text is sound JSON, so it fails later with another error. An unknown name is an error,
    // while the unknown number 99 above is merely ignored.
    EXPECT_THROW(CallsFor(R"({"receive_message":{"service_code":"newIdea"}})"), graphql::JsonReadError);
}

} // namespace
} // namespace kemu::test
