/*
 * Opens the coin purchase history from the shop menu and checks its paging, its empty and failed
 * states, and what becomes of a request when the account changes or the screen goes away. The
 * fixture holds the walk to the screen and the pull that asks for the next page. Tests that must
 * prepare the server between two taps spell the walk out instead of calling OpenHistory().
 */
#include "support/app/Journey.h"
#include "ui/navigation/PanelLoader.h"
#include "ui/navigation/PanelManager.h"
#include "ui/screens/customize/PanelKemuCoinTransitionHistory.h"

namespace kemu::test {
namespace {

const QString History = u"GetKemuCoinPurchaseHistory"_s;

class CoinHistory : public Journey
{
protected:
    void OpenHistory(const SandboxAccount& account = DemoAccount)
    {
        ArriveHome(account);
        app.Tap("toItemShopButton");
        app.Tap("toPurchaseHistoryButton");
    }

    /// Drags the list up until it is let go past its end.
    void PullAtTheEnd()
    {
        // One drag need not reach the end of a page, so several follow each other; the one that is
        // let go past the end asks for more.
        for (int i = 0; i < 4; ++i) {
            app.Drag("scroller", {0, -600});
        }
    }

    // The scroll offset: 0 at the top, larger further down.
    qreal Position() { return app.Item("scroller").property("contentY").toReal(); }
    int Rows() { return app.Item("scroller").property("count").toInt(); }
};

TEST_F(CoinHistory, PagesOnByPullsAndKeepsItsPlace)
{
    OpenHistory();
    // A purchase about every week, for a balance of 1200.
    EXPECT_EQ(Rows(), 20);
    PullAtTheEnd();
    EXPECT_EQ(Rows(), 40);
    EXPECT_GT(Position(), 0) << "An appended page keeps the place.";
    PullAtTheEnd();
    // Pages of 20, 20 and 3 rows make 43, with one request each. The pull after that sends none,
    // so the count of requests stays at 3.
    EXPECT_EQ(Rows(), 43);
    PullAtTheEnd();
    EXPECT_EQ(Rows(), 43) << "The last page repeats nothing.";
    EXPECT_EQ(sandbox.CountReceived(History), 3);
}

TEST_F(CoinHistory, AFailedFirstPageOffersARetry)
{
    ArriveHome();
    app.Tap("toItemShopButton");
    sandbox.Fail(History, u"UserNotFound"_s);
    app.Tap("toPurchaseHistoryButton");
    EXPECT_NE(app.DismissMessage(), u"Something went wrong. Please try again later."_s)
        << "The server's own error, not a made-up one.";
    EXPECT_TRUE(app.IsShown("failedState"));
    app.Tap("buttonRetry");
    EXPECT_TRUE(app.IsShown("purchase"));
}

TEST_F(CoinHistory, AnotherAccountSeesNothingOfTheFormer)
{
    // Fills the list for the first account, so that rows left behind would be noticed at the
    // second opening.
    OpenHistory();
    app.SwipeDown();
    ArriveHome(RivalAccount);
    sandbox.Hold(History);
    // With the answer held, a driver that waits for requests could not get past the tap. Waiting
    // is switched on again after Release(), so that Settle() lasts until the rows are there.
    app.SetWaitsForRequests(false);
    app.Tap("toItemShopButton");
    app.Tap("toPurchaseHistoryButton");
    EXPECT_EQ(Rows(), 0) << "An opening starts empty.";
    sandbox.Release();
    app.SetWaitsForRequests(true);
    app.Settle();
    EXPECT_EQ(Rows(), 11) << "A purchase about every week, for a balance of 300.";
    EXPECT_EQ(sandbox.LastVariables(History)["input"]["userId"], RivalAccount.UserId);
}

TEST_F(CoinHistory, AnAccountWithoutPurchasesShowsSoAndPullsNothing)
{
    // The answer is set before the screen opens. It has no next page, so the drag below must leave
    // the count at the first request.
    sandbox.AnswerData(History, {{"kemucoin_purchase_history",
                                  {{"totalCount", 0},
                                   {"pageInfo", {{"endCursor", nullptr}, {"hasNextPage", false}}},
                                   {"edges", Json::array()}}}});
    OpenHistory();
    EXPECT_TRUE(app.IsShown("emptyState"));
    app.Drag("scroller", {0, -600});
    EXPECT_EQ(sandbox.CountReceived(History), 1);
}

TEST_F(CoinHistory, LeavingTheScreenEndsItsFirstPageAsCanceled)
{
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "closed");
        ArriveHome();
        app.Tap("toItemShopButton");
        sandbox.Hold(History);
        app.SetWaitsForRequests(false);
        app.Tap("toPurchaseHistoryButton");
        if (destroyed) {
            ui::Panels().Loader().Load(u"PanelKemuCoinTransitionHistory"_s)->Dispose();
        } else {
            // From code: meanwhile the loading indicator keeps the user's swipes off the screen.
            ui::PanelKemuCoinTransitionHistory::OnSwipeDown();
        }
        // The request is still held here, so the message can only come from leaving the screen,
        // not from an answer.
        app.Settle();
        app.SetWaitsForRequests(true);
        // Either way the page's request ends with the screen, and says it was canceled, not failed.
        EXPECT_EQ(app.DismissMessage(), u"The request was\u00A0canceled."_s);
        EXPECT_EQ(app.FrontPanel(), u"PanelItemShopMenu"_s);
        // The late answer is let through only now, and must not bring any rows.
        sandbox.Release();
        app.Settle();
        EXPECT_EQ(app.Count("purchase"), 0);
    }
}

} // namespace
} // namespace kemu::test
