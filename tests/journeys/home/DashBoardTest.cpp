/*
 * Drives the home screen by taps and drags and checks it against the cached player and against the
 * requests that the sandbox server has counted. A test signs in first, then sets a fault, a held
 * answer or changed server data, and only then makes the gesture that should meet it. Results are
 * read from two sides: the texts and panels on show, and how often a request arrived.
 */
#include "application/ApplicationMemoryCache.h"
#include "platform/SettingsStore.h"
#include "storage/preferences/PPDefaultStatsRepository.h"
#include "support/app/Journey.h"

namespace kemu::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using DashBoard = Journey;

// Far above the pull of 30 that must not refresh, so a drag by this much counts as a full pull.
constexpr QPointF PullDown(0, 200);

// Walks the item tree depth first. Both lists are needed: an animation is a QObject child but no
// visual item, so childItems() alone would miss it.
bool IsAnimating(const QQuickItem* item)
{
    const auto isRunning = [](const QObject* object) {
        // The type is matched by name, as Qt declares QQuickAbstractAnimation in its private
        // headers only.
        return object->inherits("QQuickAbstractAnimation") && object->property("running").toBool();
    };
    return std::ranges::any_of(item->children(), isRunning) ||
           std::ranges::any_of(item->childItems(), IsAnimating);
}

TEST_F(DashBoard, ShowsThePlayerOnTheirScaleAndComesToRest)
{
    ArriveHome();
    const auto player = application::ApplicationMemoryCache::CurrentPlayer();
    EXPECT_EQ(app.Text("buttonPlayer/txtOwnName"), u"Alex"_s);
    EXPECT_THAT(app.Texts("textMatchesTotalCount"),
                ElementsAre(QString::number(player->OnlineMatchTotal), u"Matches"_s));
    EXPECT_THAT(app.Texts("textLikesTotalCount"),
                ElementsAre(QString::number(player->GoodTotal), u"Likes"_s));
    EXPECT_THAT(app.Texts("zeroOnePPR"), Contains(u"PPR"_s));

    storage::PPDefaultStatsRepository().Save(player->ID, domain::StatsType::Use100);
    app.Open(u"PanelDashBoard"_s);
    EXPECT_THAT(app.Texts("zeroOnePPR"), Contains(u"PPD"_s));
    // Proves that opening the panel does animate; otherwise the check for rest below could pass on
    // a page that never moved.
    EXPECT_TRUE(IsAnimating(app.Window().contentItem()));

    app.Advance(1s);
    EXPECT_FALSE(IsAnimating(app.Window().contentItem()));
}

TEST_F(DashBoard, EachPullDownRefreshesOnceAlsoAfterAFailure)
{
    ArriveHome();
    // The server's name changes after the page has loaded, so the label tells whether a refresh
    // got through.
    sandbox.Control(u"changePlayer"_s, {{"id", DemoAccount.MainPlayer155}, {"player_name", "Renamed"}});

    app.Drag("playerDetailRank", {0, 30});
    EXPECT_EQ(sandbox.CountReceived(u"UpdateCurrentPlayer"_s), 0);

    // The fault meets the first full pull only. The second succeeds without clearing it, and both
    // are counted, hence 2 below.
    sandbox.Fail(u"UpdateCurrentPlayer"_s, u"RDBError"_s);
    app.Drag("playerDetailRank", PullDown);
    app.DismissMessage();
    EXPECT_EQ(app.Text("buttonPlayer/txtOwnName"), u"Alex"_s);

    app.Drag("playerDetailRank", PullDown, Pointer::Touch);
    EXPECT_EQ(app.FrontPanel(), u"PanelDashBoard"_s);
    EXPECT_EQ(app.Text("buttonPlayer/txtOwnName"), u"Renamed"_s);
    EXPECT_EQ(sandbox.CountReceived(u"UpdateCurrentPlayer"_s), 2);
    // One comes from arriving and one from the successful pull; the failed pull adds none.
    EXPECT_EQ(sandbox.CountReceived(u"FriendList"_s), 2);
    EXPECT_EQ(app.Item("scrollRect").property("contentY").toReal(), 0);
}

TEST_F(DashBoard, AFailedNewsCheckIsOnlyLogged)
{
    const ConsoleSpy console;
    SignInAs(DemoAccount);
    // A text that is no number makes the news check fail, and it must still be stored afterwards.
    SettingsStore::Instance().SetString(u"NewsIds"_s, u"twelve"_s);
    app.Open(u"PanelDashBoard"_s);

    EXPECT_EQ(app.FrontPanel(), u"PanelDashBoard"_s);
    EXPECT_THAT(console.Text().toStdString(), HasSubstr("GetServerData error: "));
    EXPECT_EQ(SettingsStore::Instance().GetString(u"NewsIds"_s), u"twelve"_s);
}

TEST_F(DashBoard, TheItemShopStaysClosedWithoutTheCoinBalance)
{
    ArriveHome();
    sandbox.Fail(u"GetUserCoin"_s, u"RDBError"_s);
    app.Tap("toItemShopButton");
    app.DismissMessage();
    EXPECT_EQ(sandbox.CountReceived(u"GetUserCoin"_s), 1);
    EXPECT_EQ(app.FrontPanel(), u"PanelDashBoard"_s);
}

TEST_F(DashBoard, TheSideMenuCoversThePageUntilItIsClosed)
{
    ArriveHome();
    for (const char* close : {"slideMenu/buttonClose", "buttonCloseRight"}) {
        app.Tap("buttonSlideMenu");
        EXPECT_EQ(app.Text("currentPlayerName"), u"Alex"_s);
        // The button lies under the open menu, so the driver cannot tap it and throws.
        EXPECT_THROW(app.Tap("buttonRanking"), DriverError);
        app.Tap(close);
        EXPECT_FALSE(app.IsShown("slideMenu"));
    }
}

TEST_F(DashBoard, AnotherAccountFindsNothingOfTheFirst)
{
    ArriveHome();
    app.Tap("buttonSlideMenu");
    app.Open(u"PanelSwitchPlayer"_s);

    // Holding the answer keeps the second account's strip as it is before its friends arrive, when
    // leftovers of the first would show. The driver must not wait for requests meanwhile, as a
    // held one does not finish.
    sandbox.Hold(u"FriendList"_s);
    app.SetWaitsForRequests(false);
    ArriveHome(RivalAccount);
    EXPECT_EQ(app.Text("buttonPlayer/txtOwnName"), u"Mika"_s);
    EXPECT_FALSE(app.IsShown("slideMenu"));
    EXPECT_THAT(app.Texts("friendList"), ElementsAre());

    app.WaitUntil([&] { return sandbox.CountReceived(u"FriendList"_s) == 2; });
    EXPECT_THAT(sandbox.LastVariables(u"FriendList"_s).dump(), HasSubstr(R"("playerId":6)"));
}

} // namespace
} // namespace kemu::test
