/*
 * Pulls the horizontal friend strip at its ends and checks how it loads friends in pages of 15,
 * one request at a time. The fixture reads cells, scroll position and totals from the strip's QML
 * properties, so a test can compare them before and after a pull. Failed and held answers show
 * what the strip keeps meanwhile, and a change of player shows that it starts afresh.
 */
#include "support/app/Journey.h"

namespace kemu::test {
namespace {

class FriendStrip : public Journey
{
protected:
    void PullAtStart() { Pull("positionViewAtBeginning", 1); }
    void PullAtEnd() { Pull("positionViewAtEnd", -1); }

    int CellCount() { return app.Item("scroller").property("count").toInt(); }
    qreal Position() { return app.Item("scroller").property("contentX").toReal(); }
    int Requests() const { return sandbox.CountReceived(u"FriendList"_s); }

    /// The numbers of active and of all friends.
    QStringList Counts() { return app.Item("buttonFriendList").property("value").toString().split(u" / "_s); }

private:
    // Jumps to the end in question first, since a drag in the middle of the list only scrolls. The
    // direction is that of the pointer: 1 drags 190 to the right at the beginning, -1 drags 190 to
    // the left at the end.
    void Pull(const char* moveToThatEnd, int direction)
    {
        QMetaObject::invokeMethod(&app.Item("scroller"), moveToThatEnd);
        app.Drag("scroller", {direction * 190.0, 0});
    }
};

TEST_F(FriendStrip, EachPullAtEitherEndAddsAPageUntilAllAreThere)
{
    ArriveHome();
    EXPECT_EQ(CellCount(), 15);
    EXPECT_EQ(Counts().last(), u"45"_s);
    const int activeAtFirst = Counts().first().toInt();

    // The second drag undoes the first and goes 30 further, which is still no pull: the one
    // request is that of arriving.
    app.Drag("scroller", {-190, 0});
    app.Drag("scroller", {220, 0});
    EXPECT_EQ(Requests(), 1);

    PullAtEnd();
    EXPECT_EQ(CellCount(), 30);
    // The active number grows with the loaded pages, whereas the total of 45 is known from the
    // first page on.
    EXPECT_GT(Counts().first().toInt(), activeAtFirst);
    EXPECT_GT(Position(), 600) << "The new friends follow on where the player was.";

    // A pull at the start appends as well: the third page makes 45 cells and Jordan stays first.
    PullAtStart();
    EXPECT_EQ(CellCount(), 45);
    EXPECT_EQ(app.Text("friend[0]"), u"Jordan"_s);
    PullAtEnd();
    EXPECT_EQ(CellCount(), 45);
    EXPECT_FALSE(app.IsShown("loadingListItem"));
}

TEST_F(FriendStrip, OnePageLoadsAtATimeAndAFailedOneLeavesNoLoadingCell)
{
    ArriveHome();
    sandbox.Fail(u"FriendList"_s, u"RDBError"_s);
    PullAtEnd();
    app.DismissMessage();
    EXPECT_FALSE(app.IsShown("loadingListItem"));
    EXPECT_EQ(CellCount(), 15);

    sandbox.Hold(u"FriendList"_s);
    app.SetWaitsForRequests(false);
    PullAtEnd();
    const QQuickItem& cell = app.Item("loadingListItem");
    // The right edge of the loading cell, in scene coordinates, has to lie inside the window, so
    // the strip must have made room for it.
    EXPECT_LE(cell.mapToScene({cell.width(), 0}).x(), app.Window().width());
    PullAtEnd();
    // Arriving, the failed page and the held page make 3. The exact count is taken after the
    // release, when a request caused by the second pull would have shown up too.
    app.WaitUntil([&] { return Requests() >= 3; });

    sandbox.Release();
    app.SetWaitsForRequests(true);
    app.Settle();
    EXPECT_EQ(Requests(), 3);
    EXPECT_EQ(CellCount(), 30);
}

TEST_F(FriendStrip, AnotherPlayersFriendsAreShownFromTheStart)
{
    ArriveHome(DemoAccount, 2);
    // Measured on the scene rather than by contentX, because a ListView may shift its origin as
    // cells come and go.
    const auto firstCellLeft = [&] { return app.Item("friend[0]").mapToScene({}).x(); };
    const qreal start = firstCellLeft();
    app.Drag("scroller", {-190, 0});

    app.Tap("buttonPlayer");
    app.Tap("slot=Alex");
    EXPECT_EQ(app.Text("friend[0]"), u"Jordan"_s);
    EXPECT_EQ(firstCellLeft(), start);

    PullAtEnd();
    PullAtStart();
    EXPECT_EQ(firstCellLeft(), start);

    // Leaves the strip at its far end, so the next switch has a scroll position to reset.
    PullAtEnd();
    app.Tap("buttonPlayer");
    app.Tap("slot=Night Owl");
    EXPECT_EQ(firstCellLeft(), start);
}

TEST_F(FriendStrip, EmptySlotsAreNoFriends)
{
    // Friends are players who follow each other, so it takes one call in each direction.
    const auto befriend = [&](int id) {
        sandbox.Control(u"follow"_s, {{"from", PlayerWhoNeverPlayed}, {"to", id}});
        sandbox.Control(u"follow"_s, {{"from", id}, {"to", PlayerWhoNeverPlayed}});
    };
    ArriveHome(DemoAccount, PlayerWhoNeverPlayed);
    EXPECT_EQ(app.Count("emptySlot"), 5);
    EXPECT_EQ(Counts(), (QStringList{u"0"_s, u"0"_s}));

    // A failed reload keeps the slots and the counts.
    sandbox.Fail(u"FriendList"_s, u"RDBError"_s);
    app.Drag("playerDetailRank", {0, 200});
    app.DismissMessage();
    EXPECT_EQ(app.Count("emptySlot"), 5);
    EXPECT_EQ(Counts(), (QStringList{u"0"_s, u"0"_s}));
    EXPECT_FALSE(app.IsShown("friendList/failedState"));

    befriend(32);
    app.Drag("playerDetailRank", {0, 200});
    EXPECT_EQ(app.Count("emptySlot"), 4);

    // Five friends in all, as many as there are cells.
    for (const int id : {33, 34, 35, 36}) {
        befriend(id);
    }
    // No refresh has fetched the four new friends yet. This pull does, and five friends then
    // replace one friend and four slots.
    PullAtEnd();
    EXPECT_EQ(Counts().last(), u"5"_s);
    EXPECT_EQ(app.Count("playerItemWithStatus"), 5);
    EXPECT_EQ(app.Count("emptySlot"), 0);
}

TEST_F(FriendStrip, AFailedFirstPageCanBeTriedAgainAndAFailedReloadKeepsTheFriends)
{
    // Set before arriving, so the very first page fails and there are no friends to keep on show.
    sandbox.Fail(u"FriendList"_s, u"RDBError"_s);
    ArriveHome();
    app.DismissMessage();
    app.Tap("friendList/failedState");
    EXPECT_EQ(app.Text("friend[0]"), u"Jordan"_s);

    sandbox.Fail(u"FriendList"_s, u"RDBError"_s);
    app.Drag("playerDetailRank", {0, 200});
    app.DismissMessage();
    EXPECT_EQ(app.Text("friend[0]"), u"Jordan"_s);
}

TEST_F(FriendStrip, ALoopingStripHasNoEndToPullAt)
{
    ArriveHome();
    auto* controller = app.Item("friendList").property("controller").value<QObject*>();
    QMetaObject::invokeMethod(controller, "LoopToggle_OnValueChanged", Q_ARG(bool, true));
    // The same drag as PullAtStart makes at the beginning, where a strip that does not loop would
    // load a page.
    app.Drag("scroller", {190, 0});
    EXPECT_EQ(Requests(), 1);
    EXPECT_GE(app.Count("playerItemWithStatus"), 6);
}

} // namespace
} // namespace kemu::test
