/*
 * Opens the cricket analysis panel, either straight over the current screen or through the
 * statistics, and checks its figures, tabs, help, layout and failures. Expected figures are not
 * written down: Fetch asks the server the same question and the answer is put through formatters,
 * so player and scale must match what the panel uses. The scale is the viewer's, even when another
 * player is shown. Help bubbles are closed through CloseBubble before the test goes on to another
 * control.
 */
#include "application/ApplicationMemoryCache.h"
#include "foundation/NumberExtensions.h"
#include "platform/Numbers.h"
#include "requests/playdata/GetCricketAnalysisResult.h"
#include "storage/preferences/PPDefaultStatsRepository.h"
#include "support/app/Journey.h"
#include "ui/components/params/AnalysisParams.h"

namespace kemu::test {
namespace {

using domain::StatsType;
using testing::Contains;
using testing::ElementsAre;

using CricketAnalysis = Journey;

const QString Analysis = u"GetCricketAnalysisResult"_s;

/// A tap beside a help bubble, at the foot of the screen, closes it.
void CloseBubble(AppDriver& app)
{
    app.TapAt({5, app.Window().height() - 5.0});
}

void OpenCricket(AppDriver& app, int playerId)
{
    // The player is given nothing but an ID, so the figures on show have to come from the panel's
    // own load.
    app.OpenAsGlobal(u"PanelAnalysisCricket"_s, ui::PanelAnalysisCricketParam::SlideUpAnimationName,
                     ui::PanelAnalysisCricketParam{
                         .Player = std::make_shared<domain::Player>(domain::Player{.ID = playerId})});
}

TEST_F(CricketAnalysis, ShowsTheFiguresWithTheirHelpTheTabsAndThePlayTypes)
{
    ArriveHome();
    OpenCricket(app, DemoAccount.MainPlayer155);
    const auto analysis =
        Fetch<requests::GetCricketAnalysisResult>(DemoAccount.MainPlayer155, StatsType::Use80);
    EXPECT_THAT(app.Texts("txtMPR"), Contains(FormatFixed(analysis.Average80, 2)));
    EXPECT_FALSE(app.Text("txtPlayType").isEmpty());
    // Stops the test here if the list is short, since indices 0 and 6 are read below: 20 comes
    // first and the bull seventh.
    ASSERT_EQ(analysis.OpenAreaAvgTimesList.size(), 7U);
    EXPECT_THAT(app.Texts("area[0]"), ElementsAre(u"20"_s, FormatFixed(analysis.OpenAreaAvgTimesList[0], 1)));

    app.Tap("tglArea3");
    EXPECT_THAT(app.Texts("area[6]"),
                ElementsAre(u"BULL"_s, FloatExtensions::ToPercentageFormat(analysis.DefenceRateList[6])));
    // Choosing a tab shows its measure without a bubble; a second tap on the tab already chosen
    // opens its explanation.
    EXPECT_FALSE(app.IsShown("itemDescription2"));
    app.Tap("tglArea3");
    app.Advance(1s);
    EXPECT_THAT(app.Texts("itemDescription2"), Contains(u"Defense rate"_s));
    CloseBubble(app);

    app.ScrollTo("scrollRect", "figure=Comeback/help");
    app.Tap("figure=Comeback/help");
    app.Advance(1s);
    // The text holds a no-break space, which an ordinary space would not match.
    EXPECT_THAT(app.Texts("itemDescription2"), Contains(u"How often you won after falling\u00A0behind."_s));
    CloseBubble(app);

    app.ScrollTo("scrollRect", "btnHelpGameType");
    app.Tap("btnHelpGameType");
    EXPECT_TRUE(app.IsShown("gameTypeDescription"));
    CloseBubble(app);

    app.Tap("buttonHelpScreen");
    EXPECT_EQ(app.FrontPanel(), u"PanelAnalysisCricketHelp"_s);
    EXPECT_EQ(app.Count("helpEntry"), 13);
    app.SwipeDown();
    EXPECT_NE(app.FrontPanel(), u"PanelAnalysisCricketHelp"_s);

    // The help screen is already closed, so this swipe leaves the analysis, and the reopened panel
    // must remember its tab.
    app.SwipeDown();
    OpenCricket(app, DemoAccount.MainPlayer155);
    EXPECT_TRUE(app.Item("tglArea3").property("checked").toBool()) << "The tab stays chosen.";
}

/// Where an item is drawn in the window.
QRectF InWindow(QQuickItem& item)
{
    // Scene coordinates let items be compared whatever their parents.
    return item.mapRectToScene(item.boundingRect());
}

TEST_F(CricketAnalysis, LinesUpTheSummaryAndGivesEachHelpItsPlace)
{
    ArriveHome();
    OpenCricket(app, DemoAccount.MainPlayer155);

    // Both rows of figures stand beside the trend arrow, in the same columns.
    const QRectF arrow = InWindow(app.Item("compArrow"));
    const QRectF mpr = InWindow(app.Item("txtMPR"));
    const QRectF best = InWindow(app.Item("txtBestStats"));
    const QRectF triple = InWindow(app.Item("txtTriple"));
    const QRectF mark9 = InWindow(app.Item("txtMark9Rate"));
    EXPECT_GT(triple.left(), arrow.right());
    EXPECT_NEAR(triple.left(), mpr.left(), 0.5);
    EXPECT_NEAR(mark9.left(), best.left(), 0.5);
    EXPECT_NEAR(triple.width(), mpr.width(), 0.5);

    // The area's help mark shares its row with the name of the measure on show, under the tabs.
    app.Tap("tglArea2");
    // The measure's name changes with the tab, so the tab is tapped before either is measured.
    const QRectF help = InWindow(app.Item("tglHelp"));
    const QRectF measure = InWindow(app.Item("txtAreaMeasure"));
    EXPECT_EQ(app.Text("txtAreaMeasure"), app.Text("tglArea2"));
    EXPECT_NEAR(help.center().y(), measure.center().y(), 0.5);
    EXPECT_GT(help.top(), InWindow(app.Item("tglArea2")).bottom());

    // The play types' pop-up ends under its last link, folded and with the list.
    app.ScrollTo("scrollRect", "btnHelpGameType");
    app.Tap("btnHelpGameType");
    // The space left under a link: a pop-up ending at 608 with its link ending at 600 gives 8, the
    // most allowed. It is measured again after unfolding, when another link is last.
    const auto footUnder = [&](const char* link) {
        return InWindow(app.Item("gameTypeDescription")).bottom() - InWindow(app.Item(link)).bottom();
    };
    EXPECT_LE(footUnder("buttonAllTypes"), 8);
    app.Tap("buttonAllTypes");
    EXPECT_LE(footUnder("buttonCloseType"), 8);
}

TEST_F(CricketAnalysis, OpensFromTheStatisticsAndItsHelpScreenReturnsToIt)
{
    ArriveHome();
    app.Tap("playDataButton");
    app.Tap("buttonStandardCR");
    app.Tap("btnAnalysis");
    EXPECT_EQ(app.FrontPanel(), u"PanelAnalysisCricket"_s);
    app.Tap("tglArea2");
    app.Tap("buttonHelpScreen");
    EXPECT_EQ(app.FrontPanel(), u"PanelAnalysisCricketHelp"_s);
    app.Tap("buttonBack");
    EXPECT_EQ(app.FrontPanel(), u"PanelAnalysisCricket"_s);
    EXPECT_TRUE(app.Item("tglArea2").property("checked").toBool());
    app.Tap("buttonBack");
    EXPECT_EQ(app.FrontPanel(), u"PanelCricket"_s);
    // One request for the whole visit: coming back from the help screen must not load again.
    EXPECT_EQ(sandbox.CountReceived(Analysis), 1);
}

TEST_F(CricketAnalysis, TheViewersScaleAppliesToAnotherPlayer)
{
    ArriveHome();
    const auto viewer = application::ApplicationMemoryCache::CurrentPlayer();
    // Saved under the viewer's ID, not the rival's, and before the panel opens, so that it applies
    // to this load.
    storage::PPDefaultStatsRepository().Save(viewer->ID, StatsType::Use100);
    OpenCricket(app, RivalAccount.MainPlayer155);
    const auto analysis =
        Fetch<requests::GetCricketAnalysisResult>(RivalAccount.MainPlayer155, StatsType::Use100);
    EXPECT_THAT(app.Texts("txtMPR"), Contains(FormatFixed(analysis.Average100, 2)));
    EXPECT_THAT(app.Texts("txtBestStats"), Contains(FormatFixed(analysis.HighScore100, 2)));
}

TEST_F(CricketAnalysis, AFailedLoadOfAnotherPlayerShowsNothingOfTheFirst)
{
    ArriveHome();
    OpenCricket(app, RivalAccount.MainPlayer155);
    // Proves that the rival's figures were on show; otherwise their absence after the failure
    // would mean nothing.
    EXPECT_TRUE(app.IsShown("analysis"));
    app.SwipeDown();

    sandbox.Fail(Analysis, u"RDBError"_s);
    OpenCricket(app, DemoAccount.MainPlayer155);
    app.DismissMessage();
    EXPECT_FALSE(app.IsShown("analysis"));
    EXPECT_TRUE(app.IsShown("buttonRetry"));
}

TEST_F(CricketAnalysis, NeedsAPlayerAndShowsTheEmptyNoticeForOneWhoNeverPlayed)
{
    ArriveHome();
    // This is another panel's parameter type, which must be refused with an exception.
    EXPECT_THROW(app.OpenAsGlobal(u"PanelAnalysisCricket"_s, {}, ui::PanelAnalysis01Param{}), std::exception);
    OpenCricket(app, PlayerWhoNeverPlayed);
    EXPECT_THAT(app.Texts("PanelAnalysisCricket"), Contains(u"No Cricket games to analyse\u00A0yet"_s));
}

} // namespace
} // namespace kemu::test
