/*
 * Follows the match record against a friend from their profile to the list of days and on to a
 * single match. The list is loaded by a chain of requests to one operation, and the tests count
 * them to see where the chain goes on, stops or is cancelled. Held and failed answers cover
 * leaving midway and retrying.
 */
#include "RecordsJourney.h"
#include "requests/Fetch.h"
#include "requests/match/MatchHistoryRequests.h"
#include "support/platform/Waiting.h"

namespace kemu::test {
namespace {

constexpr auto Portal = "MatchesHistoryPortal";

class FriendHistory : public RecordsJourney
{
protected:
    // Only the record's own panel is open afterwards. The chain for the days starts later, with a
    // tap on one of the game buttons.
    void OpenRecordAgainst(const QString& kemuId)
    {
        OpenFriendProfile(kemuId);
        app.Tap("matchHistoryButton");
        app.WaitFor("FriendMatchHistory");
        app.Settle();
    }

    // Counts the links of the chain that reached the sandbox, whether they were answered, held or
    // failed.
    int Requests() const { return sandbox.CountReceived(QString::fromLatin1(Portal)); }
};

TEST_F(FriendHistory, TheRecordAgainstAFriendIsTheServersAndItsDaysOpenToTheirMatches)
{
    const int minjun = PlayerId(u"minjun_k"_s);
    OpenRecordAgainst(u"minjun_k"_s);
    const auto counts = Await(requests::FetchAsync(std::make_shared<requests::WinAndLoseCount>(minjun)));
    // The number is on the first line of the text and its caption below, so only the part before
    // the line break is converted.
    EXPECT_EQ(app.Text("txtZeroOneWinCount").split(u'\n').first().toInt(), counts.ZeroOneWinCount);
    EXPECT_EQ(app.Text("txtCricketLoseCount").split(u'\n').first().toInt(), counts.CricketLoseCount);
    EXPECT_FALSE(app.IsShown("PanelPlayerProfile"));

    app.Tap("btnZeroOne");
    app.WaitFor("PanelFriendMatchHistoryList");
    app.Settle();
    EXPECT_EQ(app.Text("PanelFriendMatchHistoryList/txtTitle"), u"01 Match History"_s);
    EXPECT_LE(Requests(), 30);
    const int days = app.Item("scroller").property("count").toInt();
    EXPECT_GT(days, 0);
    // The list may not show more days than there were requests: 12 requests allow 12 days at most,
    // and fewer if some brought none.
    EXPECT_LE(days, Requests());

    app.Tap("day[0]/buttonDay");
    ASSERT_GT(app.Count("day[0]/match"), 0);
    app.Tap("day[0]/match[0]");
    app.WaitFor("PanelMatchHistoryDetail");
    // Taps on the two players of a match must open no profile, so the count below stays at the one
    // request made on the way here.
    app.Tap("rightUnit/playerButton");
    app.Tap("leftUnit/playerButton");
    EXPECT_EQ(sandbox.CountReceived(u"RankingPlayerDetail"_s), 1)
        << "Only the opening of the friend's profile asked.";
    app.SwipeDown();

    // The first swipe closed the match and this one closes the list of days.
    app.SwipeDown();
    app.WaitFor("FriendMatchHistory");
    app.Tap("btnMedley");
    app.WaitFor("PanelFriendMatchHistoryList");
    EXPECT_EQ(app.Text("PanelFriendMatchHistoryList/txtTitle"), u"Medley Match History"_s);
}

TEST_F(FriendHistory, BackInTheMiddleOfTheChainIsSilentAndLeavesNothingDrawn)
{
    OpenRecordAgainst(u"minjun_k"_s);
    sandbox.Hold(QString::fromLatin1(Portal));
    app.SetWaitsForRequests(false);
    app.Tap("btnCricket");
    EXPECT_EQ(app.Text("PanelFriendMatchHistoryList/txtTitle"), u"Cricket Match History"_s)
        << "The title stands from the opening.";
    // Waits until the first link is on its way, so that going back interrupts a running chain and
    // not one yet to start.
    WaitUntil([this] { return Requests() == 1; });
    app.Tap("PanelFriendMatchHistoryList/buttonBack");
    app.Settle();

    sandbox.Release(QString::fromLatin1(Portal));
    // Further links would now be answered freely, so a chain that went on in spite of the
    // cancelling would raise the count checked below.
    sandbox.ClearFaults();
    app.SetWaitsForRequests(true);
    app.Settle();
    EXPECT_EQ(app.FrontPanel(), u"FriendMatchHistory"_s) << "No message about the cancelled request.";
    EXPECT_EQ(Requests(), 1);
}

TEST_F(FriendHistory, AFailedChainShowsTheFailedNoticeAndARetryLoadsTheDays)
{
    OpenRecordAgainst(u"minjun_k"_s);
    sandbox.Fail(QString::fromLatin1(Portal), u"RDBError"_s);
    app.Tap("btnZeroOne");
    app.DismissMessage();
    EXPECT_TRUE(app.IsShown("historyLoad/failedState"));
    // The chain stops at its first failure and does not try the following links.
    EXPECT_EQ(Requests(), 1);

    app.Tap("historyLoad/buttonRetry");
    app.Settle();
    EXPECT_FALSE(app.IsShown("historyLoad/failedState"));
    EXPECT_GT(app.Item("scroller").property("count").toInt(), 0);
}

TEST_F(FriendHistory, APlayerNeverMetHasAnEmptyListAndTheWayBackIsToTheirProfile)
{
    OpenRecordAgainst(u"rookie_01"_s);
    app.Tap("btnZeroOne");
    app.WaitFor("PanelFriendMatchHistoryList");
    app.Settle();
    EXPECT_EQ(app.Item("scroller").property("count").toInt(), 0);
    EXPECT_TRUE(app.IsShown("historyLoad/emptyState"));
    // A single answer is enough to end the chain when the two never met, and the empty state is
    // shown in place of a failure.
    EXPECT_EQ(Requests(), 1);
    app.SwipeDown();
    app.WaitFor("FriendMatchHistory");
    app.SwipeDown();
    app.WaitFor("PanelPlayerProfile");
    EXPECT_TRUE(app.IsShown("buttonsOwner")) << "The profile comes back as it was opened.";
}

} // namespace
} // namespace kemu::test
