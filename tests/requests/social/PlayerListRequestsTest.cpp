/*
 * Exercises the four relationship lists and the player search, all of which produce a list that
 * loads its further pages through a callback. The first request creates the list, and the callback
 * then builds a new next-page request from a cursor whenever more is wanted. Helpers supply those
 * callbacks and drain a list to its end. The tests cover paging, filters, ownership of the list
 * and answers with missing parts.
 */
#include "requests/social/PlayerListRequests.h"

#include "application/Errors.h"
#include "storage/CSVCountriesRepository.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

using namespace requests;
using PlayerListRequests = SignedIn;
using Text = std::optional<QString>;

const int Alex = DemoAccount.MainPlayer155;

// Serves as the page callback for whichever next-page request is named as Request. Player and page
// size are fixed here, so the 20 must agree with the count given to the request that creates the
// list.
template <typename Request>
Task<PlayerPage> LoadTwenty(Text searchString, Text cursor)
{
    return FetchAsync(
        std::make_shared<Request>(Alex, searchString, 20, storage::CSVCountriesRepository::Create(), cursor));
}

// The callback receives rank before country, while the request takes country before rank. Both are
// of type Text, so mixing them up would compile and filter by the wrong value.
Task<PlayerPage> Search(Text cursor, int count, Text searchString, Text rank, Text countryCode)
{
    return FetchAsync(std::make_shared<SearchPlayerLoadNextPage>(searchString, countryCode,
                                                                 storage::CSVCountriesRepository::Create(),
                                                                 rank, count, DemoAccount.UserId, cursor));
}

// Loads until no page is left, which changes the list passed in: afterwards it holds all its items
// and not just the first page.
QStringList AllPublicIds(const PlayerListPtr& list)
{
    while (list->HasNextPage())
        Await(list->LoadNextAsync(false));
    QStringList ids;
    for (const domain::PlayerPtr& player : list->AllItems())
        ids << player->KemuID.Value;
    return ids;
}

TEST_F(PlayerListRequests, EveryListPagesToItsEndAfterItsRequestIsGone)
{
    // Each Fetch has finished by the time its case is stored, so later pages have to load without
    // the request that made the list.
    const struct
    {
        PlayerListPtr List;
        int Total;
        QString Member;
    } cases[] = {
        {Fetch<FetchFriends>(Alex, LoadTwenty<FetchFriendsNextPage>, Text(), 20), 45, u"jordan_t20"_s},
        {Fetch<FetchFollowers>(Alex, LoadTwenty<FetchFollowersNextPage>, Text(), 20), 24, u"poppy_p"_s},
        {Fetch<FetchFollows>(Alex, LoadTwenty<FetchFollowsNextPage>, Text(), 20), 22, u"tungsten"_s},
        {Fetch<FetchBlocks>(Alex, LoadTwenty<FetchBlocksNextPage>, Text(), 20), 3, u"cody_cork"_s},
    };
    // Binding by reference avoids copying the shared pointer, which would raise the use count
    // checked below. A count of 1 shows that nothing else holds on to the list.
    for (const auto& [list, total, member] : cases) {
        SCOPED_TRACE(member.toStdString());
        EXPECT_EQ(list.use_count(), 1);
        EXPECT_EQ(list->TotalCount(), total);
        // The first page is full or holds everything there is: 20 of 45 friends, but all 3 blocked
        // players.
        EXPECT_EQ(std::ssize(list->AllItems()), std::min(total, 20));
        QStringList ids = AllPublicIds(list);
        // removeDuplicates() returns how many entries it removed, so 0 means that no player turned
        // up on two pages.
        EXPECT_EQ(ids.removeDuplicates(), 0);
        EXPECT_EQ(ids.size(), total);
        EXPECT_TRUE(ids.contains(member));
    }
}

TEST_F(PlayerListRequests, APageStartsAtAnOffsetAndCountsWhatTheProfileCounts)
{
    const PlayerPage first = Await(LoadTwenty<FetchFriendsNextPage>({}, {}));
    EXPECT_EQ(sandbox.LastVariables(u"FriendList"_s).dump(),
              R"({"input":{"playerId":1,"searchString":null,"args":{"first":20,"after":null}}})");
    // The total must agree with the friend count that the current player's own profile shows.
    EXPECT_EQ(first.TotalCount, user->CurrentPlayer()->FriendsTotal);
    EXPECT_EQ(At(first.Items, 0).Item->PlayerStatus, domain::PlayerStatus::Online);

    // The cursor is an offset in text form: after 40 of 45 friends, 5 are left and no further page
    // follows.
    const PlayerPage last = Await(LoadTwenty<FetchFriendsNextPage>(u""_s, u"40"_s));
    // An empty search text is sent as "", in contrast to the null sent above for an absent one.
    EXPECT_EQ(sandbox.LastVariables(u"FriendList"_s)["input"]["searchString"], "");
    EXPECT_EQ(last.Items.size(), 5U);
    EXPECT_FALSE(last.HasNextPage);
}

TEST_F(PlayerListRequests, HalfASurrogatePairInANameFailsNoPage)
{
    // A JavaScript server writes a name cut inside a pair with the half left alone as an escape.
    sandbox.ControlText(u"changePlayer"_s, R"({"id": 32, "player_name": "Jordan \ud83c"})");
    const PlayerPage page = Await(LoadTwenty<FetchFriendsNextPage>({}, {}));

    ASSERT_EQ(page.Items.size(), 20U);
    // The altered player is looked up by id, since the place on the page is not part of what is
    // tested.
    const auto jordan = std::ranges::find(page.Items, 32, [](const auto& item) { return item.Item->ID; });
    ASSERT_NE(jordan, page.Items.end());
    // The lone half becomes a single replacement character, and the rest of the name is kept.
    EXPECT_EQ(jordan->Item->NickName.Value, u"Jordan \uFFFD"_s);
}

TEST_F(PlayerListRequests, ASearchTextNarrowsAList)
{
    const auto found =
        Fetch<FetchFriends>(Alex, LoadTwenty<FetchFriendsNextPage>, u"さくら"_s, 20)->AllItems();
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0]->KemuID.Value, u"sakura88"_s);
    EXPECT_EQ(Require(found[0]->Country).ShortenedTo2Name, u"JP"_s);

    const auto none = Fetch<FetchFriends>(Alex, LoadTwenty<FetchFriendsNextPage>, u"nobody at all"_s, 20);
    // An empty result still counts as one loaded page.
    EXPECT_EQ(none->PageCount(), 1);
    EXPECT_TRUE(none->AllItems().empty());
}

TEST_F(PlayerListRequests, TheSearchFiltersByTextCountryAndRankAndLeavesOutOwnPlayers)
{
    const auto search = [](Text text, Text country, Text rank) {
        // With 2 players a page, the search that finds three has to follow a cursor, so the
        // filters must hold on later pages too.
        return AllPublicIds(Fetch<SearchPlayer>(text, country, rank, nullptr, DemoAccount.UserId, Search, 2));
    };
    // The upper-case text finds lower-case ids, so case is ignored. QStringList equality also
    // checks the order of the results.
    EXPECT_EQ(search(u"MIKA"_s, {}, {}), (QStringList{u"mika_132"_s, u"mika_t20"_s}));
    EXPECT_EQ(search({}, u"NL"_s, {}), (QStringList{u"daan_nl"_s, u"femke_f"_s, u"sjoerd_s"_s}));
    EXPECT_EQ(search({}, u"JP"_s, u"KemuMaster"_s), QStringList{u"samurai20"_s});
    EXPECT_EQ(sandbox.LastVariables(u"SearchPlayers"_s)["input"]["args"]["first"], 2);
    // This id belongs to the signed-in account, so even an exact match stays out of the results.
    EXPECT_TRUE(search(u"alex_180"_s, {}, {}).empty());
}

TEST_F(PlayerListRequests, EachRunMakesANewListAndNeedsACallback)
{
    // The request is kept and run twice. The second run must neither return the first list nor add
    // a page to it.
    const auto request = std::make_shared<FetchFriends>(Alex, LoadTwenty<FetchFriendsNextPage>, Text(), 20);
    const PlayerListPtr first = Await(FetchAsync(request));
    EXPECT_NE(Await(FetchAsync(request)), first);
    EXPECT_EQ(first->PageCount(), 1);

    // The spy has to exist before the failing call, because the detail goes to the console while
    // the caller sees a general SystemError.
    const ConsoleSpy console;
    EXPECT_THROW(Fetch<FetchFriends>(Alex, nullptr, Text(), 20), application::SystemError);
    EXPECT_TRUE(console.Text().contains(u"LoadNextPage required."));
}

TEST_F(PlayerListRequests, AnIncompleteConnectionIsASystemError)
{
    // In turn these lack the connection, the pageInfo, the edges, an edge and the node within an
    // edge.
    for (const char* connection :
         {"null", R"({"edges": []})", R"({"pageInfo": {}})", R"({"pageInfo": {}, "edges": [null]})",
          R"({"pageInfo": {}, "edges": [{}]})"}) {
        sandbox.AnswerData(u"FriendList"_s, {{"friend_list", Json::parse(connection)}});
        EXPECT_THROW(Await(LoadTwenty<FetchFriendsNextPage>({}, {})), application::SystemError) << connection;
    }
}

} // namespace
} // namespace kemu::test
