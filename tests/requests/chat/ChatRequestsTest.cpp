/*
 * Tests private chat from both ends against the sandbox server: opening and closing rooms,
 * posting, blocking, and paging through rooms and messages. Helpers fetch the room list anew on
 * each call, so their results show the server's state at that moment. Lists load their later pages
 * on their own, each with its own retry, token renewal and translation of errors. Creating and
 * closing a room follow stricter rules, where a broken connection is not tried again.
 */
#include "application/Errors.h"
#include "graphql/Exceptions.h"
#include "requests/chat/ChatMessageRequests.h"
#include "requests/chat/ChatRoomRequests.h"
#include "requests/social/RelationshipRequests.h"
#include "storage/CSVCountriesRepository.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

using namespace requests;

/// The demo player's latest room.
constexpr int RoomWithJordan = 1;

class ChatRequests : public SignedIn
{
protected:
    // The list starts after cursor "0", and first is the size of a page.
    static ChatRoomListPtr RoomsOf(const domain::PlayerPtr& player, int first = 20)
    {
        return Fetch<GetChatRoomList>(player->ID, u"private"_s, storage::CSVCountriesRepository::Create(),
                                      first, u"0"_s, 30);
    }

    // Rooms come newest first, so the first one is the room with the latest message.
    static domain::ChatInfo LatestRoomOf(const domain::PlayerPtr& player)
    {
        return At(RoomsOf(player)->AllItems(), 0);
    }

    // The arguments are compared as text, so the order of "first" and "after" counts too.
    std::string LastPagination(const QString& operation) const
    {
        return sandbox.LastVariables(operation)["input"]["args"].dump();
    }

    // Taken when the fixture is built, after its base has signed in, so alex stays the demo player
    // even when a test signs in as the rival.
    const domain::PlayerPtr alex = user->CurrentPlayer();
    const domain::PlayerPtr mika = domain::MakePlayer({.ID = RivalAccount.MainPlayer155});
};

TEST_F(ChatRequests, TwoAccountsChatUntilOneBlocksTheOther)
{
    EXPECT_FALSE(Fetch<GetPrivateChatRoom>(alex, mika));
    const domain::ChatInfo room = Fetch<CreatePrivateChatRoom>(alex, mika);
    EXPECT_EQ(room.Player, mika);
    EXPECT_EQ(LatestRoomOf(alex).Message, QString());

    const domain::ChatMessage posted = Fetch<PostMessage>(alex->ID, room.RoomId, u"Game on? 🎯"_s);
    EXPECT_TRUE(posted.IsMyPost);
    EXPECT_EQ(posted.Content, u"Game on? 🎯"_s);

    SignInAs(RivalAccount);
    const domain::ChatInfo listed = LatestRoomOf(mika);
    EXPECT_EQ(listed.RoomId, room.RoomId);
    EXPECT_EQ(listed.Player->NickName, alex->NickName);
    EXPECT_EQ(listed.Message, posted.Content);
    // One post from alex is waiting. Reading the messages below is done as mika.
    EXPECT_EQ(listed.UnReadCount, 1);

    EXPECT_TRUE(Fetch<SendDirectMessage>(mika->ID, alex->ID, u"Not today"_s));
    // In reverse the oldest message comes first: index 0 is the post by alex, index 1 the reply by
    // mika. IsMyPost depends on who reads, so the first one is now false.
    const auto messages = Fetch<FetchChatMessages>(room.RoomId, mika->ID, 20, 30)->AllItemsReverse();
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_FALSE(messages[0].IsMyPost);
    EXPECT_EQ(messages[0].PostedAt, posted.PostedAt);
    EXPECT_TRUE(messages[0].PostedBy->OverallStats);
    EXPECT_TRUE(messages[1].IsMyPost);

    Fetch<Block>(mika->ID, alex->ID);
    // The side that blocked and the side that was blocked get different errors.
    EXPECT_THROW(Fetch<PostMessage>(mika->ID, room.RoomId, u"Bye"_s), application::BlockingFriendship);
    SignInAs(DemoAccount);
    EXPECT_THROW(Fetch<PostMessage>(alex->ID, room.RoomId, u"Hello?"_s), application::BlockedFriendship);
    // The room outlives the block. Its one unread message is "Not today", as the two refused posts
    // were not counted.
    EXPECT_EQ(Require(Fetch<GetPrivateChatRoom>(alex, mika)).UnReadCount, 1);
}

TEST_F(ChatRequests, RoomsPageByTheirOwnCountFromTheGivenCursor)
{
    const ChatRoomListPtr rooms = RoomsOf(alex);
    EXPECT_EQ(LastPagination(u"ChatRoomList"_s), R"({"first":20,"after":"0"})");
    // The finished fetch keeps no share in the list, so the list ends with its last user.
    EXPECT_EQ(rooms.use_count(), 1);
    EXPECT_EQ(rooms->TotalCount(), 26);
    EXPECT_EQ(Require(At(rooms->AllItems(), 1).Player->Country).ShortenedTo2Name, u"JP"_s);

    // With 26 rooms and pages of 20, the second page holds the remaining 6.
    EXPECT_EQ(Await(rooms->LoadNextAsync(false)).size(), 6U);
    EXPECT_EQ(LastPagination(u"ChatRoomList"_s), R"({"first":20,"after":"20"})");
    EXPECT_FALSE(rooms->HasNextPage());
}

TEST_F(ChatRequests, ReadingARoomClearsItsCountAndAPostBetweenPagesRepeatsNothing)
{
    // Has to come before the messages are fetched, because fetching them marks the room as read.
    EXPECT_EQ(LatestRoomOf(alex).UnReadCount, 2);
    const ChatMessageListPtr messages = Fetch<FetchChatMessages>(RoomWithJordan, alex->ID, 20, 30);
    EXPECT_EQ(LastPagination(u"view_chat_messages"_s), R"({"first":20,"after":null})");
    EXPECT_EQ(LatestRoomOf(alex).UnReadCount, 0);

    Fetch<PostMessage>(alex->ID, RoomWithJordan, u"Sure"_s);
    Await(messages->LoadNextAsync(false));
    // The cursor of the oldest message of the first page, as the server gave it.
    EXPECT_EQ(LastPagination(u"view_chat_messages"_s), R"({"first":20,"after":"11"})");
    const auto all = messages->AllItemsReverse();
    // The first page of 20 and the 11 older messages make 31. The post sent in between is not
    // among them, and it pushed no message into both pages.
    EXPECT_EQ(all.size(), 31U);
    EXPECT_TRUE(std::ranges::is_sorted(all, {}, &domain::ChatMessage::PostedAt));
    EXPECT_FALSE(messages->HasNextPage());
}

TEST_F(ChatRequests, EachPostOfAPageAndThePostThatSendingReturnsCarriesTheServersId)
{
    const domain::ChatMessage sent = Fetch<PostMessage>(alex->ID, RoomWithJordan, u"Same words"_s);
    // The same text twice, so that only the id can tell the two posts apart.
    Fetch<PostMessage>(alex->ID, RoomWithJordan, u"Same words"_s);
    const ChatMessageListPtr messages = Fetch<FetchChatMessages>(RoomWithJordan, alex->ID, 20, 30);
    Await(messages->LoadNextAsync(false));
    QStringList ids;
    for (const domain::ChatMessage& message : messages->AllItems()) {
        ASSERT_TRUE(message.Id) << message.Content.toStdString();
        ids << *message.Id;
    }
    EXPECT_EQ(ids.size(), QSet<QString>(ids.begin(), ids.end()).size()) << "A repeat is a post of its own.";
    ASSERT_TRUE(sent.Id);
    // The newest message comes first, so the second post is at index 0 and the one kept in sent at
    // index 1.
    EXPECT_EQ(ids.at(1), *sent.Id);
}

TEST_F(ChatRequests, ALaterPageIsRetriedRenewedAndTranslatedOnItsOwn)
{
    const ChatRoomListPtr rooms = RoomsOf(alex);
    const ChatMessageListPtr messages = Fetch<FetchChatMessages>(RoomWithJordan, alex->ID, 20, 30);
    // Cuts one call for the second page. The retry has to ask with the same cursor, "20", or rooms
    // would be skipped or repeated.
    sandbox.Cut(u"ChatRoomList"_s);
    EXPECT_EQ(Await(rooms->LoadNextAsync(false)).size(), 6U);
    EXPECT_EQ(LastPagination(u"ChatRoomList"_s), R"({"first":20,"after":"20"})");

    // The first page's token has expired by the time the next page is asked for.
    sandbox.ExpireAccessTokens();
    EXPECT_EQ(Await(messages->LoadNextAsync(false)).size(), 11U);
    EXPECT_EQ(sandbox.CountReceived(u"RefreshToken"_s), 1);

    const ChatMessageListPtr again = Fetch<FetchChatMessages>(RoomWithJordan, alex->ID, 20, 30);
    EXPECT_EQ(again->AllItems().size(), 20U);
    sandbox.Fail(u"view_chat_messages"_s, u"RDBError"_s);
    EXPECT_THROW(Await(again->LoadNextAsync(false)), application::ApplicationError);
    // A page that fails leaves the items already loaded as they were.
    EXPECT_EQ(again->AllItems().size(), 20U);
}

TEST_F(ChatRequests, ARoomWithoutAPartnerIsLeftOutAndHidesNoOther)
{
    // Room 90 has one member and room 91 has a null partner, so neither can be shown, though the
    // page claims that more follow.
    const Json deserted = Json::parse(R"({"chat_room_list": {"pageInfo": {"hasNextPage": true}, "edges": [
        {"cursor": "1", "node": {"id": 90, "members": [{"player": {"id": 1}}]}},
        {"cursor": "2", "node": {"id": 91, "members": [{"player": {"id": 1}}, {"player": null}]}}]}})");
    sandbox.AnswerData(u"ChatRoomList"_s, deserted);
    const auto rooms = RoomsOf(alex, 2)->AllItems();
    ASSERT_EQ(rooms.size(), 2U);
    // The prepared answer is used once. The list then goes on from cursor "2" to the server's real
    // rooms, the first of which is 3, and fills its page of two.
    EXPECT_EQ(rooms[0].RoomId, 3);

    // A server that ignores the cursor is not asked for ever.
    sandbox.AnswerData(u"ChatRoomList"_s, deserted, Sandbox::Always);
    EXPECT_TRUE(RoomsOf(alex, 2)->AllItems().empty());
}

TEST_F(ChatRequests, AClosedRoomLeavesTheListUntilItsNextMessage)
{
    // Read before the room is closed, since the closed room can no longer be found in the list.
    const int jordan = LatestRoomOf(alex).Player->ID;
    EXPECT_TRUE(Fetch<ClosePrivateChatRoom>(alex, RoomWithJordan));
    EXPECT_NE(LatestRoomOf(alex).RoomId, RoomWithJordan);

    sandbox.Control(u"chat"_s, {{"from", jordan}, {"to", alex->ID}, {"content", "Still there?"}});
    // The new message brings the same room back instead of opening another.
    EXPECT_EQ(LatestRoomOf(alex).RoomId, RoomWithJordan);
}

TEST_F(ChatRequests, CreatingAndClosingRenewAnExpiredToken)
{
    sandbox.ExpireAccessTokens();
    const int roomId = Fetch<CreatePrivateChatRoom>(alex, mika).RoomId;
    sandbox.ExpireAccessTokens();
    EXPECT_TRUE(Fetch<ClosePrivateChatRoom>(alex, roomId));
    // Each expired token costs one refresh, so an expired token is the one failure these two
    // requests recover from.
    EXPECT_EQ(sandbox.CountReceived(u"RefreshToken"_s), 2);
}

TEST_F(ChatRequests, OtherFailuresOfCreatingAndClosingAreFinal)
{
    EXPECT_THROW(Fetch<CreatePrivateChatRoom>(alex, domain::MakePlayer({.ID = 9999})),
                 application::CreateChatRoomFailedByPlayerNotFound);
    sandbox.Fail({}, u"ExceededMemberLimit"_s);
    EXPECT_THROW(Fetch<CreatePrivateChatRoom>(alex, mika),
                 application::CreateChatRoomFailedByMemberCountExceededLimit);
    sandbox.Fail({}, u"RDBError"_s);
    EXPECT_THROW(Fetch<CreatePrivateChatRoom>(alex, mika), application::CreateChatRoomFailed);
    // One cut is enough to fail the request. A second attempt would have met a working server and
    // succeeded.
    sandbox.Cut({});
    EXPECT_THROW(Fetch<CreatePrivateChatRoom>(alex, mika), application::CreateChatRoomFailed);
    sandbox.Answer({}, R"({"errors": []})");
    EXPECT_THROW(Fetch<CreatePrivateChatRoom>(alex, mika), application::SystemError);

    // Closing has no errors of its own: an unknown room and a broken connection both end as
    // SystemError.
    EXPECT_THROW(Fetch<ClosePrivateChatRoom>(alex, 9999), application::SystemError);
    sandbox.Cut({});
    EXPECT_THROW(Fetch<ClosePrivateChatRoom>(alex, RoomWithJordan), application::SystemError);
}

TEST_F(ChatRequests, AnEmptyAnswerIsNeitherASuccessNorAMissingRoom)
{
    sandbox.Fail({}, u"RDBError"_s);
    // A server failure has to throw, because an empty result means that the two players have no
    // room yet.
    EXPECT_THROW(Fetch<GetPrivateChatRoom>(alex, mika), application::ServerError);

    sandbox.AnswerData({}, Json::object(), Sandbox::Always);
    // The two requests that report success as a flag give false. The four below owe the caller
    // data, so an empty answer makes them throw.
    EXPECT_FALSE(Fetch<ClosePrivateChatRoom>(alex, RoomWithJordan));
    EXPECT_FALSE(Fetch<SendDirectMessage>(alex->ID, mika->ID, u"Hello"_s));
    EXPECT_THROW(Fetch<GetPrivateChatRoom>(alex, mika), application::SystemError);
    EXPECT_THROW(Fetch<PostMessage>(alex->ID, RoomWithJordan, u"Hello"_s), application::SystemError);
    EXPECT_THROW(Fetch<FetchChatMessages>(RoomWithJordan, alex->ID, 20, 30), application::SystemError);
    EXPECT_THROW(RoomsOf(alex), application::SystemError);
}

} // namespace
} // namespace kemu::test
