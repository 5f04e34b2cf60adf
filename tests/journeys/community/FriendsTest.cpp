/*
 * Tests the paged player lists: friends with their follower and following tabs, the search shared
 * by three lists, and blocked players. The fixtures open a list from the home screen and wait for
 * a row, so tests start on a loaded first page. Tests of a change during a load follow a fixed
 * order: hold the operation, trigger it, wait until the sandbox has received it, act, then release
 * the answer and let the app settle. Cursors and request counts recorded by the sandbox show which
 * page was asked for.
 */
#include "support/app/Journey.h"
#include "ui/components/players/PlayerValue.h"

#include <functional>
#include <ostream>

namespace kemu::test {
namespace {

class Friends : public Journey
{
protected:
    Friends()
    {
        ArriveHome();
        app.Tap("buttonFriendList");
        app.WaitFor("PanelFriend/row");
    }

    // Counts the rows of the list's model, including those out of view; app.Count sees just the
    // row items that have been made.
    int Rows() { return app.RowCount("PanelFriend/scroller"); }
    bool IsMarked(int page) { return app.Item(PageButton(page)).property("checked").toBool(); }
    bool CanTap(int page) { return app.IsEnabled(PageButton(page)); }
    QStringList Pages() { return app.Texts("pageBar"); }
    // The cursor of the latest friend list request: null for page 1, otherwise the number of
    // friends before the page as a string, so "20" for page 2.
    Json After() const { return sandbox.LastVariables(u"FriendList"_s)["input"]["args"]["after"]; }
    void Search(const QString& text)
    {
        app.Fill("inputFieldSearch", text);
        app.PressKey(Qt::Key_Return);
    }
    int TargetOf(const QString& operation) const
    {
        return sandbox.LastVariables(operation)["input"]["targetPlayerId"].get<int>();
    }

    /// Holds the next pages of this list, which come to the app's aid no more.
    void HoldPages(const QString& operation)
    {
        held = operation;
        // Taken before the trigger, so that the page loaded by the fixture isn't mistaken for the
        // held one.
        heldBefore = sandbox.CountReceived(operation);
        sandbox.Hold(operation);
        // A held request gets no answer until the release, so the driver must not wait for it
        // after a tap. The test turns the waits on again itself.
        app.SetWaitsForRequests(false);
    }

    // Returns once the held request has reached the sandbox, which puts the test's next step in
    // the middle of the load. HoldPages must come first, as it sets both values compared here.
    void AwaitHeldPage()
    {
        app.WaitUntil([&] { return sandbox.CountReceived(held) > heldBefore; });
    }

    QString held;
    int heldBefore = 0;

    static QString PageButton(int page) { return u"buttonPage=%1"_s.arg(page); }
};

TEST_F(Friends, ThreePagesAndSearchesThatKeepThePage)
{
    EXPECT_EQ(Rows(), 20);
    EXPECT_LT(app.Count("row"), 20) << "Only the rows in view are made.";
    // The bar shows five numbers although 45 friends, 20 to a page, fill three pages; the buttons
    // past the last page are shown but can't be tapped.
    EXPECT_EQ(Pages(), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    EXPECT_TRUE(IsMarked(1));
    EXPECT_TRUE(CanTap(3));
    EXPECT_FALSE(CanTap(4));

    app.Tap(PageButton(3));
    EXPECT_EQ(Rows(), 5);
    EXPECT_TRUE(IsMarked(3));
    EXPECT_EQ(After(), "40");

    // 30 friends have an "a" in their names or ids: two pages, under the bar of three.
    app.Tap(PageButton(2));
    Search(u"a"_s);
    EXPECT_EQ(After(), "20");
    EXPECT_TRUE(IsMarked(2));
    // Page 2 of 30 matches holds the 10 that follow the first 20.
    EXPECT_EQ(Rows(), 10);
    EXPECT_TRUE(CanTap(3)) << "The page bar keeps its total.";

    const int before = sandbox.CountReceived(u"FriendList"_s);
    Search(u"jordan"_s);
    EXPECT_EQ(sandbox.CountReceived(u"FriendList"_s), before + 2) << "Page 2 of the search, then its page 1.";
    // Page 2 of a search with one match is empty, so the app asks again without a cursor, and that
    // request is the latest one.
    EXPECT_TRUE(After().is_null());
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(IsMarked(1));
    EXPECT_FALSE(CanTap(2)) << "The search had too few players for the page shown.";

    app.Tap("buttonClear");
    EXPECT_EQ(Rows(), 20);
    EXPECT_TRUE(CanTap(3)) << "Every page is in reach again.";
    EXPECT_FALSE(CanTap(4));
}

TEST_F(Friends, AFailedPageLeavesThePageShownAndItsButtonStillWorks)
{
    sandbox.Fail(u"FriendList"_s, u"RDBError"_s);
    app.Tap(PageButton(2));
    app.DismissMessage();
    EXPECT_TRUE(IsMarked(1));
    EXPECT_EQ(Rows(), 20);

    app.Tap(PageButton(2));
    EXPECT_TRUE(IsMarked(2));
    EXPECT_EQ(Rows(), 20);
}

TEST_F(Friends, EachTabHasItsTitleAndAChangeDuringALoadEndsItInSilence)
{
    HoldPages(u"FollowerList"_s);
    app.Tap("tabFollowers");
    AwaitHeldPage();
    app.Tap("tabFollowing");
    // The waits are back on before the settle, so the Following list is loaded by the time the
    // late answer for Followers is released. That answer must change neither the title nor the
    // rows.
    app.SetWaitsForRequests(true);
    app.Settle();
    sandbox.Release();
    app.Settle();

    EXPECT_FALSE(app.IsShown("PanelMessageModal"));
    EXPECT_EQ(app.Text("PanelFriend/txtTitle"), u"Following"_s);
    EXPECT_EQ(Rows(), 20);
    EXPECT_FALSE(CanTap(3)) << "Alex follows 22 players.";
}

TEST_F(Friends, AnUnfollowAndAFollowBackShowTheRowsAsTheyNowAre)
{
    app.Fill("inputFieldSearch", u"jordan"_s);
    app.PressKey(Qt::Key_Return);
    app.Tap("row=Jordan/buttonUnfollow");
    app.Tap("positiveButton");
    // The search for Jordan is still in force, so the unfollow leaves no row at all.
    EXPECT_EQ(Rows(), 0);

    // Jordan still follows Alex.
    app.Tap("tabFollowers");
    app.Tap("row=Jordan/buttonFollow");
    // Following back makes Jordan a friend: the row leaves Followers and turns up under Friends.
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(app.IsShown("PanelMessageModal"));

    app.Tap("tabFriends");
    EXPECT_EQ(app.Count("row=Jordan"), 1);
}

TEST_F(Friends, UnfollowingTheWholeLastPageShowsThePageBeforeWithTheTotalWorkedOutAgain)
{
    app.Tap(PageButton(3));
    ASSERT_EQ(Rows(), 5);
    // Row 0 is the target in each round because the rows below move up. Five rounds empty page 3
    // and bring 45 friends down to 40.
    for (int left = 5; left > 0; --left) {
        app.Tap("row[0]/buttonUnfollow");
        app.Tap("positiveButton");
    }

    EXPECT_TRUE(IsMarked(2));
    EXPECT_EQ(Rows(), 20);
    EXPECT_FALSE(app.IsShown("PanelFriend/emptyState"));
    EXPECT_TRUE(CanTap(2));
    EXPECT_FALSE(CanTap(3)) << "40 friends fill two pages.";
    EXPECT_EQ(sandbox.LastVariables(u"FriendList"_s)["input"]["args"]["after"], "20");
}

TEST_F(Friends, ASearchWithoutMatchSaysSoWhereNoFriendsWouldMislead)
{
    app.Tap(PageButton(3));
    Search(u"nobody at all"_s);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(CanTap(1)) << "The search has no pages.";
    // The expected text has a no-break space before its last word; a plain space there would not
    // match.
    EXPECT_THAT(app.Texts("PanelFriend/emptyState"), testing::Contains(u"No players\u00A0found"_s));
    EXPECT_THAT(app.Texts("PanelFriend/emptyState"), testing::Not(testing::Contains(u"No friends yet"_s)));
}

TEST_F(Friends, AConfirmationUnfollowsThePlayerOfTheTappedRow)
{
    HoldPages(u"FriendList"_s);
    app.Tap(PageButton(2));
    AwaitHeldPage();
    // The page bar lies below the rows: the first is out of view.
    app.ScrollTo("PanelFriend/scroller", "row[0]/buttonUnfollow");
    app.Tap("row[0]/buttonUnfollow");
    app.WaitFor("PanelSelectMessageModal");
    // Reads the player bound to the first row at the time of the call, so it can be compared
    // before and after the page change.
    const auto firstRow = [&] {
        return app.Item("row[0]").property("player").value<ui::PlayerValue>().PlayerId();
    };
    const int tapped = firstRow();

    // The next page arrives beneath the question and rebinds the rows.
    sandbox.Release();
    app.SetWaitsForRequests(true);
    app.Settle();
    // If the first row still held the same player, the check on the target below would prove
    // nothing.
    ASSERT_NE(firstRow(), tapped);
    app.Tap("positiveButton");
    // The question must keep the player it was opened for, not look the row up again when
    // confirmed.
    EXPECT_EQ(TargetOf(u"Unfollow"_s), tapped);
}

TEST_F(Friends, AChangeOnAProfileReloadsTheListFromPageOne)
{
    app.Tap(PageButton(2));
    // Noted before the profile opens, since the reload takes this player out of the list.
    const QString unfriended = app.Texts("row[0]").first();
    app.Tap("row[0]");
    app.WaitFor("PanelPlayerProfile/heartIconButton");
    app.Tap("PanelPlayerProfile/heartIconButton");
    app.Tap("positiveButton");
    app.Tap("PanelPlayerProfile/buttonBack");
    app.WaitUntilGone("PanelPlayerProfile/heartIconButton");

    EXPECT_TRUE(IsMarked(1));
    EXPECT_TRUE(sandbox.LastVariables(u"FriendList"_s)["input"]["args"]["after"].is_null());
    // Page 1 never held this player, so the absence has to be checked on page 2, where the row
    // stood before.
    app.Tap(PageButton(2));
    EXPECT_FALSE(app.Texts("PanelFriend/scroller").contains(unfriended));
}

TEST_F(Friends, LeavingDuringALoadEndsItInSilence)
{
    HoldPages(u"FriendList"_s);
    app.Tap(PageButton(2));
    AwaitHeldPage();
    app.Tap("PanelFriend/buttonBack");
    app.SetWaitsForRequests(true);
    app.WaitFor("PanelDashBoard");
    // The answer arrives when the panel has already been left for the dashboard, and must raise no
    // message there.
    sandbox.Release();
    app.Settle();
    EXPECT_FALSE(app.IsShown("PanelMessageModal"));
}

/// The lists that a search narrows: how to reach one, the request of its pages and a text that one of its
/// players matches.
struct SearchedList
{
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* Name;
    // Starts from the home screen; the fixture waits for the first row afterwards.
    std::function<void(AppDriver&)> Open;
    QString Operation;
    // Must match at least one player but fewer than the unfiltered list shows, as the tests check
    // that the search narrows the rows without emptying them.
    QString Keyword;
};

// GoogleTest finds this through the argument's namespace and uses it to print the parameter; it
// has to stay beside the struct.
void PrintTo(const SearchedList& list, std::ostream* out)
{
    *out << list.Name;
}

class SearchedLists : public Journey, public testing::WithParamInterface<SearchedList>
{
protected:
    SearchedLists()
    {
        ArriveHome();
        // GoogleTest sets the parameter before it builds the fixture, so it can be read in the
        // constructor.
        GetParam().Open(app);
        app.WaitFor("row");
    }

    void Search(const QString& text)
    {
        app.Fill("inputFieldSearch", text);
        app.PressKey(Qt::Key_Return);
    }

    int Requests() const { return sandbox.CountReceived(GetParam().Operation); }
};

TEST_P(SearchedLists, AFailedSearchKeepsTheRowsAndTheSameTextSearchesAgain)
{
    const QStringList before = app.Texts("scroller");
    const int rows = app.RowCount("scroller");
    sandbox.Fail(GetParam().Operation, u"RDBError"_s);
    Search(GetParam().Keyword);
    app.DismissMessage();
    EXPECT_EQ(app.RowCount("scroller"), rows);
    EXPECT_EQ(app.Texts("scroller"), before);
    EXPECT_FALSE(app.IsShown("failedState"));

    // Counted after the failed search, so that just the repeated one is measured. The same text
    // must be sent again, although it was already in the field when the first try failed.
    const int requested = Requests();
    Search(GetParam().Keyword);
    EXPECT_EQ(Requests(), requested + 1);
    EXPECT_GT(app.RowCount("scroller"), 0);
    EXPECT_LT(app.RowCount("scroller"), rows);

    Search(GetParam().Keyword);
    EXPECT_EQ(Requests(), requested + 2) << "Each ended edit searches, even for the text in force.";
}

TEST_P(SearchedLists, ATapOnTheListBesideItsRowsEndsTheEditAndSearches)
{
    // Narrows the list first, so that there is free space below its rows for the tap further down.
    Search(GetParam().Keyword);
    ASSERT_GT(app.RowCount("scroller"), 0);
    const int requested = Requests();
    // Type leaves the edit open, whereas Search ends it with Return, so no request has gone out
    // yet.
    app.Type("inputFieldSearch", u"nobody at all"_s);
    EXPECT_EQ(Requests(), requested);

    QQuickItem& list = app.Item("scroller");
    // The point is 20 units above the list's lower edge, mapped to scene coordinates for the tap.
    // It must miss the rows, or it would act on a player instead.
    app.TapAt(list.mapToScene({list.width() / 2, list.height() - 20}));
    EXPECT_EQ(Requests(), requested + 1);
    EXPECT_EQ(app.RowCount("scroller"), 0);
    EXPECT_FALSE(app.Item("inputFieldSearch").hasActiveFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Community, SearchedLists,
    testing::Values(SearchedList{"Friends", [](AppDriver& app) { app.Tap("buttonFriendList"); },
                                 u"FriendList"_s, u"jordan"_s},
                    SearchedList{"Blocks",
                                 [](AppDriver& app) {
                                     app.Tap("buttonSlideMenu");
                                     app.Tap("buttonBlockList");
                                 },
                                 u"BlockList"_s, u"cody"_s},
                    SearchedList{"Players", [](AppDriver& app) { app.Tap("buttonSearchPlayers"); },
                                 u"SearchPlayers"_s, u"jordan"_s}),
    [](const testing::TestParamInfo<SearchedList>& info) { return std::string(info.param.Name); });

class Blocks : public Journey
{
protected:
    Blocks()
    {
        ArriveHome();
        app.Tap("buttonSlideMenu");
        app.Tap("buttonBlockList");
        app.WaitFor("PanelBlockList/row");
    }

    int Rows() { return app.RowCount("PanelBlockList/scroller"); }
    void Search(const QString& text)
    {
        app.Fill("inputFieldSearch", text);
        app.PressKey(Qt::Key_Return);
    }
};

TEST_F(Blocks, SearchesNarrowTheListAndAnEmptyOneKeepsOneBar)
{
    EXPECT_EQ(Rows(), 3);
    EXPECT_FALSE(app.IsEnabled("buttonPage=2"));

    Search(u"cody"_s);
    EXPECT_EQ(Rows(), 1);
    Search(u"nobody at all"_s);
    // A second search without a match goes from one empty result to another, which must not add
    // another page bar.
    Search(u"nobody either"_s);
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(app.IsShown("PanelBlockList/emptyState"));
    EXPECT_EQ(app.Count("pageBar"), 1);
    EXPECT_FALSE(app.IsEnabled("buttonPage=1"));
    // With no pages, button 1 is neither marked nor open to a tap.
    EXPECT_FALSE(app.Item("buttonPage=1").property("checked").toBool());

    app.Tap("buttonClear");
    EXPECT_EQ(Rows(), 3);
}

TEST_F(Blocks, AnUnblockOnTheProfileReloadsTheList)
{
    app.Tap("row=Cody");
    app.WaitFor("PanelPlayerProfile/blockMenuButton");
    app.Tap("blockMenuButton");
    app.Tap("playerBlockButton");
    app.DismissMessage();
    // Nothing taps Back here: the profile closes by itself once the message about the unblock is
    // dismissed.
    app.WaitUntilGone("PanelPlayerProfile/blockMenuButton");
    EXPECT_EQ(Rows(), 2);
    EXPECT_FALSE(app.IsShown("row=Cody"));
}

TEST_F(Blocks, AFailedFirstLoadOffersARetry)
{
    // Leaves the list the fixture loaded, so that opening it again is a first load that can fail.
    app.Tap("PanelBlockList/buttonBack");
    app.WaitFor("PanelDashBoard");
    sandbox.Fail(u"BlockList"_s, u"RDBError"_s);
    app.Tap("buttonBlockList");
    app.DismissMessage();
    app.Tap("PanelBlockList/failedState/buttonRetry");
    EXPECT_EQ(Rows(), 3);
}

} // namespace
} // namespace kemu::test
