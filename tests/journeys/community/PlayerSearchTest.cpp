/*
 * Drives the player search panel through the app's own controls and checks both what it shows and
 * what it asks of the service. The fixture arrives home, opens the search and waits for a first
 * row, so the tests start on page 1 with results. Taps go through the app driver, while the
 * sandbox holds, fails or records the requests that follow. Page checks read the bar twice over:
 * its texts give the numbers, and the checked button gives the current page.
 */
#include "support/app/Journey.h"

namespace kemu::test {
namespace {

const QString SearchPlayers = u"SearchPlayers"_s;

class PlayerSearch : public Journey
{
protected:
    PlayerSearch()
    {
        ArriveHome();
        app.Tap("buttonSearchPlayers");
        app.WaitFor("PanelPlayerSearch/row");
    }

    QStringList Pages() { return app.Texts("PanelPlayerSearch/pageBar"); }
    // Uses the bar's texts both as button keys and as numbers, and returns the first page whose
    // button is checked. With no button checked it gives 0, which equals no page number.
    int Marked()
    {
        for (const QString& page : Pages()) {
            if (app.Item(u"PanelPlayerSearch/buttonPage=%1"_s.arg(page)).property("checked").toBool()) {
                return page.toInt();
            }
        }
        return 0;
    }
    void TapPage(int page) { app.Tap(u"PanelPlayerSearch/buttonPage=%1"_s.arg(page)); }
    Json LastInput() const { return sandbox.LastVariables(SearchPlayers)["input"]; }

    // Five consecutive numbers as text, to compare with the whole bar: From(3) is 3, 4, 5, 6, 7.
    static QStringList From(int first)
    {
        QStringList numbers;
        for (int page = first; page < first + 5; ++page) {
            numbers << QString::number(page);
        }
        return numbers;
    }
};

TEST_F(PlayerSearch, AProfileOpensUnderOneLoadingLookAtATime)
{
    const QString relation = u"CheckFriendship"_s;
    const QString profile = u"GetPlayerProfile"_s;
    // Both requests are held before the tap, so neither answer can slip past before the loading
    // look is checked.
    sandbox.Hold(relation, 1);
    sandbox.Hold(profile, 1);
    // The driver would otherwise wait for the requests held above and never reach the checks.
    app.SetWaitsForRequests(false);
    app.Tap("PanelPlayerSearch/row[0]");
    app.WaitUntil([&] { return sandbox.CountReceived(relation) > 0; });
    EXPECT_TRUE(app.IsShown("PanelLoadingModal/spinner"));
    sandbox.Release(relation);
    // The loading indicator covers the question of who the player is to us, then the profile's own load,
    // beneath which the profile shows no spinner of its own.
    app.WaitUntil([&] { return sandbox.CountReceived(profile) > 0 && app.IsShown("PanelPlayerProfile"); });
    EXPECT_TRUE(app.IsShown("PanelLoadingModal/spinner"));
    EXPECT_FALSE(app.IsShown("PanelPlayerProfile/loadingState"));
    sandbox.Release(profile);
    app.SetWaitsForRequests(true);
    app.Settle();
    EXPECT_FALSE(app.IsShown("PanelLoadingModal"));
}

TEST_F(PlayerSearch, ThePageBarFollowsTheWayThroughSevenPages)
{
    ASSERT_TRUE(app.IsEnabled("PanelPlayerSearch/buttonPage=5"));
    struct Step
    {
        int Tap;
        int First;
        int Marked;
    };
    // Onwards the page goes fourth, back it goes second; where that cannot be, the last five hold it.
    for (const auto [tap, first, marked] :
         {Step{5, 2, 5}, Step{6, 3, 6}, Step{7, 3, 7}, Step{4, 3, 4}, Step{3, 2, 3}, Step{2, 1, 2}}) {
        TapPage(tap);
        EXPECT_EQ(Pages(), From(first)) << "after tapping " << tap;
        EXPECT_EQ(Marked(), marked);
    }
    // Page 2 is tapped for the first time in the last step, so the latest request is its own and
    // carries its cursor.
    EXPECT_EQ(LastInput()["args"]["after"], "20");
}

TEST_F(PlayerSearch, KeywordCountryAndRankNarrowTheSearchAndARankEmptiesTheKeyword)
{
    app.Fill("inputFieldSearch", u"a"_s);
    app.PressKey(Qt::Key_Return);
    EXPECT_EQ(LastInput()["searchString"], "a");

    app.Tap("countrySelectButton");
    app.ScrollTo("PanelFlagSelectList/scroller", "row=Japan");
    app.Tap("PanelFlagSelectList/row=Japan");
    app.WaitFor("PanelPlayerSearch/row");
    EXPECT_EQ(LastInput()["countryCode"], "JP");
    EXPECT_EQ(LastInput()["searchString"], "a");

    app.Tap("rankFilterButton");
    app.Tap("rankButton=SS");
    app.WaitFor("PanelPlayerSearch");
    app.Settle();
    EXPECT_EQ(LastInput()["rank"], "SS");
    EXPECT_EQ(LastInput()["countryCode"], "JP");
    // An absent key reads as null here, so a request without a keyword and one with an empty
    // keyword both pass.
    EXPECT_TRUE(LastInput()["searchString"].is_null() || LastInput()["searchString"] == "");
    EXPECT_EQ(app.Item("inputFieldSearch").property("text").toString(), QString());
    EXPECT_EQ(app.Texts("rankFilterButton").first(), u"SS"_s);
    EXPECT_EQ(Marked(), 1);

    app.Tap("rankFilterButton");
    app.Tap("rankButton=ALL RANK");
    app.Settle();
    EXPECT_FALSE(LastInput().contains("rank") && !LastInput()["rank"].is_null());
}

TEST_F(PlayerSearch, AFailedPageTapCanBeTappedAgain)
{
    sandbox.Fail(SearchPlayers, u"RDBError"_s);
    TapPage(2);
    app.DismissMessage();
    // The mark must fall back to page 1, or the second tap would land on a page already marked.
    EXPECT_EQ(Marked(), 1);
    TapPage(2);
    EXPECT_EQ(Marked(), 2);
}

TEST_F(PlayerSearch, APullSearchesPageOneAgain)
{
    TapPage(3);
    app.Drag("PanelPlayerSearch/scroller", {0, 300});
    EXPECT_EQ(Marked(), 1);
    // Page 1 has no page before it, so its request carries no cursor.
    EXPECT_TRUE(LastInput()["args"]["after"].is_null());
}

} // namespace
} // namespace kemu::test
