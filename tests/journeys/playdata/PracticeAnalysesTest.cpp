/*
 * Opens the practice analysis panels in the running app and compares what is drawn with figures
 * the tests fetch for themselves from the same sandbox server. Each test goes home first, then
 * opens a panel and reads its items by name paths such as a list, a row with its index and a
 * field. The sandbox counts, holds, fails or replaces answers by operation name, so a test's own
 * fetches show up in the counts it expects. Faults have to be set before the opening or tap whose
 * request they are meant for.
 */
#include "application/ApplicationMemoryCache.h"
#include "application/signin/SwitchPlayerUseCase.h"
#include "foundation/NumberExtensions.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "requests/playdata/CountUpAnalysisRequests.h"
#include "requests/playdata/PracticeAnalysisRequests.h"
#include "requests/playdata/TargetAnalysisRequests.h"
#include "support/app/Journey.h"
#include "ui/components/display/SegmentExtensions.h"
#include "ui/components/params/AnalysisParams.h"
#include "ui/navigation/PanelManager.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace kemu::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using PracticeAnalyses = Journey;

// The sandbox matches requests by operation name, which need not be spelled like the panel:
// Target20 is failed further down as GetTargetTwentyAnalysisResult.
const QString CountUpAnalysis = u"GetCountUpAnalysisResult"_s;
const QString RotationAnalysis = u"GetRotationAnalysisResult"_s;

/// The segment and the rate of the best of `rates`, as its row shows them.
QStringList BestRow(domain::SegmentRates rates)
{
    // Of equal rates the first in the list wins. The list must not be empty, as the result is
    // dereferenced straight away.
    const auto best = std::ranges::max_element(rates, {}, &domain::SegmentRate::Rate);
    // The rate is rounded before it is formatted, while the other percentages in these tests are
    // formatted straight from the answer.
    return {ui::SegmentExtension::DisplayName(domain::Segment::FromSegmentCode(best->Code)),
            FloatExtensions::ToPercentageFormat(RoundHalfAway(best->Rate, 1))};
}

/// Where an item is drawn in the window.
QRectF InWindow(QQuickItem& item)
{
    // The bounding rectangle is in the item's own coordinates. Mapping it to the scene lets
    // headings and cells with different parents be compared.
    return item.mapRectToScene(item.boundingRect());
}

// Names are compared by their left edges and figures by their right edges, so a heading may be
// wider or narrower than its cell and still pass.
TEST_F(PracticeAnalyses, TheHeadingsOfEachTableStandOverTheirColumns)
{
    struct Table
    {
        const char* Panel;
        const char* List;
        const char* Row;
        // False for Rotation, whose rows are checked for a target and a value only.
        bool HasDetail;
    };
    ArriveHome();
    for (const auto& [panel, list, row, hasDetail] :
         {Table{"PanelAnalysisDeltaShoot", "keepRateList", "keepRate", true},
          Table{"PanelAnalysisHalfIt", "keepRateList", "keepRate", true},
          Table{"PanelAnalysisCRCountUp", "markAvgList", "markAvg", true},
          Table{"PanelAnalysisRotation", "successRateList", "successRate", false},
          Table{"PanelAnalysisTarget20", "modeList", "mode", true},
          Table{"PanelAnalysisTargetBull", "modeList", "mode", true}}) {
        app.Open(QString::fromLatin1(panel));
        const QString table = QString::fromLatin1(list);
        // For PanelAnalysisTarget20 this gives modeList/mode[0], and the cell is then looked up as
        // modeList/mode[0]/target. The first row stands for its whole column.
        const QString first = u"%1/%2[0]"_s.arg(table, QString::fromLatin1(row));
        const QRectF target = InWindow(app.Item(first + u"/target"_s));
        const QRectF value = InWindow(app.Item(first + u"/value"_s));
        // Half a unit of slack absorbs fractions left by the layout, while a shift of one whole
        // unit fails.
        EXPECT_NEAR(InWindow(app.Item(table + u"/targetHeading"_s)).left(), target.left(), 0.5) << panel;
        EXPECT_NEAR(InWindow(app.Item(table + u"/valueHeading"_s)).right(), value.right(), 0.5) << panel;
        if (hasDetail) {
            const QRectF detail = InWindow(app.Item(first + u"/detail"_s));
            EXPECT_NEAR(InWindow(app.Item(table + u"/detailHeading"_s)).right(), detail.right(), 0.5)
                << panel;
        }
        // Headings of one line stand on one line.
        const qreal top = app.Item(table + u"/targetHeading"_s).mapToScene({0, 0}).y();
        for (const QString& name : hasDetail ? QStringList{u"valueHeading"_s, u"detailHeading"_s}
                                             : QStringList{u"valueHeading"_s}) {
            QQuickItem& heading = app.Item(table + u'/' + name);
            // A heading that wraps may start at another height than its neighbours, so its top is
            // compared only when it takes one line.
            if (heading.property("lineCount").toInt() == 1) {
                EXPECT_NEAR(heading.mapToScene({0, 0}).y(), top, 0.5) << panel << ' ' << name.toStdString();
            }
        }
        // Panels share names, such as keepRateList in DeltaShoot and HalfIt, so one is left before
        // the next is opened.
        app.SwipeBack();
    }
}

TEST_F(PracticeAnalyses, TheHubOpensEachWithItsSummaryAndIsFoundAgainBehindIt)
{
    ArriveHome();
    app.Tap("playDataButton");
    app.WaitFor("PanelPlayData");
    // The order is that of the hub's rows: practice[0] must open CountUp and practice[3]
    // DeltaShoot. A row added in the middle shifts those after it, and this list with them.
    const QStringList panels{u"PanelAnalysisCountUp"_s,  u"PanelAnalysisCRCountUp"_s,
                             u"PanelAnalysisHalfIt"_s,   u"PanelAnalysisDeltaShoot"_s,
                             u"PanelAnalysisRotation"_s, u"PanelAnalysisTargetBull"_s,
                             u"PanelAnalysisTarget20"_s};
    for (int row = 0; row < panels.size(); ++row) {
        const QString practice = u"practice[%1]"_s.arg(row);
        // Later rows may lie below the visible part of the list, where a tap would not reach them.
        app.ScrollTo("scrollRect", practice);
        app.Tap(practice);
        EXPECT_EQ(app.FrontPanel(), panels[row]);
        EXPECT_TRUE(app.IsShown("analysis")) << panels[row];
        // Contains compares whole texts, so a summary figure of 0.00 fails but 10.00 passes.
        EXPECT_THAT(app.Texts("summary"), testing::Not(Contains(u"0.00"_s))) << panels[row];
        app.Tap("buttonBack");
        EXPECT_EQ(app.FrontPanel(), u"PanelPlayData"_s);
    }
}

// Follows the number of requests through toggling, leaving and reopening. A change that loads an
// option twice, or forgets the choice, shows up in the counts.
TEST_F(PracticeAnalyses, CountUpLoadsEachBullOptionOnceAndKeepsTheViewersChoice)
{
    ArriveHome();
    app.Open(u"PanelAnalysisCountUp"_s);
    // Both fetches go through the sandbox and are counted with the panel's own requests. The last
    // argument asks for the separated bull.
    const auto fat = Fetch<requests::GetCountUpAnalysisResult>(30, false);
    const auto separate = Fetch<requests::GetCountUpAnalysisResult>(30, true);
    EXPECT_EQ(app.Texts("hitRate[0]"), BestRow(fat.HitRateDic));
    // ElementsAre wants exactly these two texts in this order, so a leftover Ton80 caption would
    // fail too.
    EXPECT_THAT(app.Texts("txtBull"),
                ElementsAre(FloatExtensions::ToPercentageFormat(fat.BullRate), u"Bull"_s));
    EXPECT_EQ(app.Count("hitRate"), 22);
    EXPECT_EQ(app.Count("score"), static_cast<int>(fat.PlayResultScoreList.size()));

    app.Tap("tglSeparateBull");
    EXPECT_EQ(app.Texts("hitRate[0]"), BestRow(separate.HitRateDic));
    EXPECT_THAT(app.Texts("txtHatTrick"),
                ElementsAre(FloatExtensions::ToPercentageFormat(separate.Ton80Rate), u"Ton80"_s));
    // Both options have been loaded by now, so these two taps must cost no request. They end on
    // the separate bull, which the reopening below relies on.
    app.Tap("tglFatBull");
    app.Tap("tglSeparateBull");
    // The test's two fetches, the panel's opening and the first tap on the separate bull make 4.
    EXPECT_EQ(sandbox.CountReceived(CountUpAnalysis), 2 + 2) << "Two of the test's own.";

    app.Tap("buttonBack");
    EXPECT_EQ(app.FrontPanel(), u"PanelDashBoard"_s);
    app.Open(u"PanelAnalysisCountUp"_s);
    // Figures are not kept after the panel is left: the reopening asks once more, 4 + 1, and only
    // for the option chosen last.
    EXPECT_EQ(sandbox.CountReceived(CountUpAnalysis), 5);
    EXPECT_THAT(sandbox.LastVariables(CountUpAnalysis).dump(), HasSubstr(R"("separatedBull":true)"));
    EXPECT_TRUE(app.Item("tglSeparateBull").property("checked").toBool());
    // The choice is kept as a number within stored JSON: 1 is the separate bull, and 0 is the fat
    // bull, as the failure test below expects.
    EXPECT_THAT(SettingsStore::Instance().GetString(u"CountUpData"_s).toStdString(),
                HasSubstr(R"("currentBullOption":1)"));
}

TEST_F(PracticeAnalyses, CountUpSpreadsTheLatestGamesOverTheCardAndBandsOnlyTheHighlightedTexts)
{
    ArriveHome();
    app.Tap("playDataButton");
    app.Tap("practice[0]");
    ASSERT_EQ(app.FrontPanel(), u"PanelAnalysisCountUp"_s);

    // The first row of the latest games reaches from the card's left to its right.
    QQuickItem& card = app.Item("playResultScoreList");
    // Both edges are taken in the card's coordinates, so the left margin can be compared with what
    // remains on the right.
    const QRectF first = app.Item("score[0]").mapRectToItem(&card, app.Item("score[0]").boundingRect());
    qreal right = 0;
    for (int score = 0; score < app.Count("score"); ++score) {
        QQuickItem& item = app.Item(u"score[%1]"_s.arg(score));
        const QRectF box = item.mapRectToItem(&card, item.boundingRect());
        // Items with the same top as the first one are on its row, so the test need not know how
        // many columns there are.
        if (box.top() == first.top()) {
            right = std::max(right, box.right());
        }
    }
    // Columns of whole pixels leave at most a pixel each on the right.
    EXPECT_NEAR(card.width() - right, first.left(), 6) << "As much room on the right as on the left.";

    // The bull rows are highlighted on the brightest shades, where a band keeps their texts readable.
    const int bands = app.Count("textBand");
    // Without this the loop below would pass by checking nothing when no band is drawn.
    ASSERT_GT(bands, 0);
    for (int band = 0; band < bands; ++band) {
        QQuickItem& item = app.Item(u"textBand[%1]"_s.arg(band));
        const QQuickItem& text = *item.parentItem();
        // contentWidth is the width of the laid-out letters, which can be less than that of the
        // item. Letters 40 wide allow a band of 48.5, and the next two checks let it reach 4.5
        // past either edge of the item.
        EXPECT_LE(item.width(), text.property("contentWidth").toReal() + 8.5) << "Under the text alone.";
        EXPECT_GE(item.x(), -4.5);
        EXPECT_LE(item.x() + item.width(), text.width() + 4.5);
        EXPECT_LT(item.height(), text.parentItem()->height()) << "The row's shade shows above and below.";
    }
}

TEST_F(PracticeAnalyses, AQuickChangeUnderAHeldAnswerShowsOnlyTheOptionOnShow)
{
    ArriveHome();
    // Fetched before the hold is set, so that the hold falls on the panel's first request and not
    // on this one.
    const auto separate = Fetch<requests::GetCountUpAnalysisResult>(30, true);
    // The fat bull's answer comes last, after the separate bull's.
    sandbox.Hold(CountUpAnalysis, 1);
    // With waiting on, the opening would wait for an answer that comes only with the release
    // further down.
    app.SetWaitsForRequests(false);
    app.Open(u"PanelAnalysisCountUp"_s);
    // The loading indicator keeps taps away: the change comes as a call, as a second tap would.
    const auto panel = ui::Panels().CurrentPanel();
    // invokeMethod returns false when the panel has no such invokable method, so a renamed method
    // stops the test here and not in a later wait.
    ASSERT_TRUE(QMetaObject::invokeMethod(panel.get(), "ChooseSeparateBull", Q_ARG(bool, true)));
    // One is the test's own fetch. The other two are the panel's: the fat bull's, still held, and
    // the separate bull's.
    app.WaitUntil([&] { return sandbox.CountReceived(CountUpAnalysis) == 1 + 2; });
    // Rows can only come from the separate bull's answer here, as the other one has not been let
    // go.
    app.WaitUntil([&] { return app.Count("hitRate") > 0; });
    EXPECT_EQ(app.Texts("hitRate[0]"), BestRow(separate.HitRateDic));
    sandbox.Release(CountUpAnalysis);
    // Waiting is switched on again before settling, so the late answer has been taken in when the
    // figures are read a second time.
    app.SetWaitsForRequests(true);
    app.Settle();

    // The same check as before the release: the late answer may be stored, but must not be drawn
    // over the option chosen since.
    EXPECT_EQ(app.Texts("hitRate[0]"), BestRow(separate.HitRateDic));
    EXPECT_THAT(app.Texts("txtBull"), Contains(u"T20"_s));
    ASSERT_TRUE(QMetaObject::invokeMethod(panel.get(), "ChooseSeparateBull", Q_ARG(bool, false)));
    app.Settle();
    EXPECT_THAT(app.Texts("txtBull"), Contains(u"Bull"_s)) << "The fat bull's answer was held.";
    // Still 1 + 2: going back to the fat bull used the answer that came late and asked for
    // nothing.
    EXPECT_EQ(sandbox.CountReceived(CountUpAnalysis), 3);
}

TEST_F(PracticeAnalyses, AChoiceThatFailsToLoadPutsItsToggleBackOnTheFiguresOnShow)
{
    ArriveHome();
    // The toggle is looked up at each call, so the state read is the one after the latest tap.
    const auto checked = [this](const char* toggle) { return app.Item(toggle).property("checked").toBool(); };

    app.Open(u"PanelAnalysisRotation"_s);
    // Row 19 is that of the target 20. Its texts are kept to show that a failed choice leaves the
    // figures untouched.
    const QStringList anyRing = app.Texts("successRate[19]");
    sandbox.Fail(RotationAnalysis, u"RDBError"_s);
    app.Tap("tglOnlyTriple");
    app.DismissMessage();
    EXPECT_TRUE(checked("tglOpen")) << "Any ring's figures stand under its tab.";
    EXPECT_FALSE(checked("tglOnlyTriple"));
    EXPECT_EQ(app.Texts("successRate[19]"), anyRing);
    // A failure set in the sandbox serves one request. The tap on triples used up the first, so
    // the direction needs its own.
    sandbox.Fail(RotationAnalysis, u"RDBError"_s);
    app.Tap("tglClockwise");
    app.DismissMessage();
    EXPECT_FALSE(checked("tglClockwise"));
    // No failure is left, so this request succeeds. It also shows that a failed choice is not
    // remembered as loaded.
    app.Tap("tglOnlyTriple");
    EXPECT_TRUE(checked("tglOnlyTriple")) << "A tap asks again.";
    app.SwipeBack();

    app.Open(u"PanelAnalysisCountUp"_s);
    const QStringList fatBull = app.Texts("txtBull");
    sandbox.Fail(CountUpAnalysis, u"RDBError"_s);
    app.Tap("tglSeparateBull");
    app.DismissMessage();
    EXPECT_TRUE(checked("tglFatBull"));
    EXPECT_FALSE(checked("tglSeparateBull"));
    EXPECT_EQ(app.Texts("txtBull"), fatBull);
    // The stored option has to go back together with the toggle, or the next opening would ask for
    // the choice that failed.
    EXPECT_THAT(SettingsStore::Instance().GetString(u"CountUpData"_s).toStdString(),
                HasSubstr(R"("currentBullOption":0)"))
        << "The next opening starts on the figures that stood.";
}

// The panel keeps one answer for each pair of mode and direction, but only while it is open.
// Unlike CountUp's bull option, the choice does not survive leaving.
TEST_F(PracticeAnalyses, RotationHoldsEachModeAndDirectionUntilItIsLeft)
{
    ArriveHome();
    app.Open(u"PanelAnalysisRotation"_s);
    // The opening loads any ring anticlockwise. The first three taps load triples, triples
    // clockwise and any ring clockwise. The last two return to pairs already held.
    app.Tap("tglOnlyTriple");
    app.Tap("tglClockwise");
    app.Tap("tglOpen");
    app.Tap("tglClockwise");
    app.Tap("tglOnlyTriple");
    EXPECT_EQ(sandbox.CountReceived(RotationAnalysis), 4) << "Any ring and triples, each both ways.";

    // Mode 1 without clockwise is the pair on show after the taps above, so its figures can be
    // compared with the rows.
    const auto triples = Fetch<requests::GetRotationAnalysisResult>(30, 1, false);
    const auto& rates = triples.SuccessRateList;
    // Guards the index 19 used below, and stops the test if the number of targets changes.
    ASSERT_EQ(rates.size(), 21U);
    EXPECT_EQ(
        app.Texts("successRate[19]"),
        (QStringList{u"20"_s, rates[19] == 0 ? u"-"_s : FloatExtensions::ToPercentageFormat(rates[19])}));

    app.SwipeBack();
    app.Open(u"PanelAnalysisRotation"_s);
    // Four from before, the test's fetch and the reopening, which has to load again since nothing
    // was kept.
    EXPECT_EQ(sandbox.CountReceived(RotationAnalysis), 4 + 1 + 1) << "One of the test's own.";
    // The reopening is the latest request, so these variables are those the panel starts with and
    // not the ones chosen last.
    EXPECT_THAT(sandbox.LastVariables(RotationAnalysis).dump(), HasSubstr(R"("clockwise":false)"));
    EXPECT_TRUE(app.Item("tglOpen").property("checked").toBool());
    EXPECT_FALSE(app.Item("tglClockwise").property("checked").toBool());
}

// Takes one or two rows of each panel and compares them with fields of a freshly fetched answer,
// which catches a row bound to the wrong field.
TEST_F(PracticeAnalyses, EachShowsTheServersFiguresOfTheCurrentPlayer)
{
    ArriveHome();
    app.Open(u"PanelAnalysisCRCountUp"_s);
    const auto crCountUp = Fetch<requests::GetCRCountUpAnalysisResult>(30);
    // An average of 0 is drawn as a dash, while other averages get two decimals. The hit rate is
    // expected as a percentage even at 0.
    EXPECT_THAT(app.Texts("markAvg[0]"),
                ElementsAre(u"20"_s, crCountUp.MarkAvg20 == 0 ? u"-"_s : FormatFixed(crCountUp.MarkAvg20, 2),
                            FloatExtensions::ToPercentageFormat(crCountUp.HitRate20)));
    app.SwipeBack();

    app.Open(u"PanelAnalysisDeltaShoot"_s);
    const auto deltaShoot = Fetch<requests::GetDeltaShootAnalysisResult>(30);
    // Index 15 is the last of 16 rows and belongs to the double bull.
    EXPECT_THAT(app.Texts("keepRate[15]"),
                Contains(FloatExtensions::ToPercentageFormat(deltaShoot.KeepRateDBull)));
    EXPECT_EQ(app.Count("keepRate"), 16);
    app.SwipeBack();

    app.Open(u"PanelAnalysisHalfIt"_s);
    const auto halfIt = Fetch<requests::GetHalfItAnalysisResult>(30);
    // The row reads name, keep rate, half rate. The exact order matters, as both rates look alike
    // and could be swapped unnoticed.
    EXPECT_THAT(app.Texts("keepRate[0]"),
                ElementsAre(u"15"_s, FloatExtensions::ToPercentageFormat(halfIt.KeepRate15),
                            FloatExtensions::ToPercentageFormat(halfIt.HalfRate15)));
    EXPECT_EQ(app.Count("keepRate"), 9);
    app.SwipeBack();

    app.Open(u"PanelAnalysisTarget20"_s);
    const auto target20 = Fetch<requests::GetTarget20AnalysisResult>(30);
    // The top row is the highest of the misses, picked by the same rule as CountUp's best hit
    // rate.
    EXPECT_EQ(app.Texts("hitRate[0]"), BestRow(target20.MissMainTargetRateList));
    EXPECT_THAT(app.Texts("txtRateOuterSingle"),
                Contains(FloatExtensions::ToPercentageFormat(target20.RateOuterSingle)));
    // An average of 12.34 rounds is expected as 12.3R.
    EXPECT_THAT(app.Texts("mode[0]"), Contains(FormatFixed(target20.RoundAvg5Hit, 1) + u'R'));
    app.SwipeBack();

    app.Open(u"PanelAnalysisTargetBull"_s);
    const auto targetBull = Fetch<requests::GetTargetBullAnalysisResult>(30);
    EXPECT_EQ(app.Texts("hitRate[0]"), BestRow(targetBull.MissMainTargetRateList));
    EXPECT_EQ(app.Count("mode"), 5);
}

TEST_F(PracticeAnalyses, TheBoardOnShowIsThatOfTheCurrentPlayersSize)
{
    ArriveHome();
    app.Open(u"PanelAnalysisTargetBull"_s);
    EXPECT_TRUE(app.IsShown("board155"));
    EXPECT_FALSE(app.IsShown("board132"));
    app.SwipeBack();

    // Switched while no analysis is open, so the next opening has to pick its board for the new
    // player.
    application::SwitchPlayerUseCase::SwitchTo(DemoAccount.MainPlayer132);
    app.Open(u"PanelAnalysisTargetBull"_s);
    EXPECT_TRUE(app.IsShown("board132"));
    // Both boards are checked each time, since the earlier one staying visible under the new one
    // would be just as wrong.
    EXPECT_FALSE(app.IsShown("board155"));
}

// Having no games is an answer and not a failure: the panels keep their layout and offer no retry.
TEST_F(PracticeAnalyses, APlayerWhoNeverPlayedSeesTheBoardAndRowsWithoutData)
{
    ArriveHome(DemoAccount, PlayerWhoNeverPlayed);
    for (const auto* name :
         {"PanelAnalysisCountUp", "PanelAnalysisCRCountUp", "PanelAnalysisDeltaShoot", "PanelAnalysisHalfIt",
          "PanelAnalysisRotation", "PanelAnalysisTarget20", "PanelAnalysisTargetBull"}) {
        app.Open(QString::fromLatin1(name));
        // Reads the texts of the whole panel, so the notice would be found wherever it stood.
        EXPECT_THAT(app.Texts(QString::fromLatin1(name)), Not(Contains(u"No games to analyse yet"_s)))
            << name;
        EXPECT_FALSE(app.IsShown("buttonRetry")) << name;
        EXPECT_TRUE(app.IsShown("analysis")) << name;
        EXPECT_TRUE(app.IsShown("boards")) << name;
        app.SwipeBack();
    }
    // CountUp keeps its grey rows without texts in their places.
    app.Open(u"PanelAnalysisCountUp"_s);
    EXPECT_EQ(app.Count("hitRate"), 22);
    EXPECT_TRUE(app.IsShown("hitRate[21]"));
    // Each also holds for an empty list, so a row may have blank texts or none at all.
    EXPECT_THAT(app.Texts("hitRate[0]"), testing::Each(u""_s));
}

TEST_F(PracticeAnalyses, EveryAnalysisShowsItsFailedNoticeInOnePlace)
{
    ArriveHome();
    const auto player = application::ApplicationMemoryCache::CurrentPlayer();
    // Empty until the first panel has failed. That panel sets the place, and the others are
    // measured against it.
    std::optional<QRectF> place;
    const auto expectInPlace = [&](const QString& panel) {
        // The failed request also raises a message, which is closed before the notice is measured.
        app.DismissMessage();
        // The path starts at the panel's name, so the button found belongs to this panel and not
        // to another with a failed notice.
        const QRectF retry = InWindow(app.Item(panel + u"/failedState/buttonRetry"_s));
        place = place.value_or(retry);
        // Centres are compared and not edges, so a button of another width passes if it is centred
        // alike.
        EXPECT_NEAR(retry.center().x(), place->center().x(), 0.5) << panel.toStdString();
        EXPECT_NEAR(retry.center().y(), place->center().y(), 0.5) << panel.toStdString();
    };

    sandbox.Fail(u"GetZeroOneAnalysisResult"_s, u"RDBError"_s);
    app.OpenAsGlobal(ui::PanelAnalysis01Param::PanelName, u"SlideUp"_s,
                     ui::PanelAnalysis01Param{.Player = player});
    expectInPlace(ui::PanelAnalysis01Param::PanelName);
    app.SwipeDown();

    sandbox.Fail(u"GetCricketAnalysisResult"_s, u"RDBError"_s);
    app.OpenAsGlobal(u"PanelAnalysisCricket"_s, ui::PanelAnalysisCricketParam::SlideUpAnimationName,
                     ui::PanelAnalysisCricketParam{.Player = player});
    expectInPlace(u"PanelAnalysisCricket"_s);
    app.SwipeDown();

    // CountUp and Rotation keep their options on show above the notice.
    for (const auto& [panel, operation] :
         {std::pair{u"PanelAnalysisCountUp"_s, u"GetCountUpAnalysisResult"_s},
          std::pair{u"PanelAnalysisRotation"_s, u"GetRotationAnalysisResult"_s},
          std::pair{u"PanelAnalysisHalfIt"_s, u"GetHalfItAnalysisResult"_s},
          std::pair{u"PanelAnalysisTarget20"_s, u"GetTargetTwentyAnalysisResult"_s}}) {
        sandbox.Fail(operation, u"RDBError"_s);
        app.Open(panel);
        expectInPlace(panel);
        app.SwipeBack();
    }

    // The notice leaves the options to their taps.
    sandbox.Fail(CountUpAnalysis, u"RDBError"_s);
    app.Open(u"PanelAnalysisCountUp"_s);
    app.DismissMessage();
    // The failure was used up by the opening, so this option loads and its figures take the place
    // of the notice.
    app.Tap("tglSeparateBull");
    EXPECT_TRUE(app.IsShown("analysis"));
    EXPECT_FALSE(app.IsShown("failedState"));
}

TEST_F(PracticeAnalyses, AFigureThatOverflowsOnTheScreensScaleShowsTheFailedNoticeAndNoInfinity)
{
    ArriveHome();
    const auto player = application::ApplicationMemoryCache::CurrentPlayer();
    // The word boundaries find "Infinity%", as a percent sign is no letter, but let a word such as
    // "information" pass.
    const QRegularExpression unshowable(u"\\b(inf|infinity|nan)\\b"_s,
                                        QRegularExpression::CaseInsensitiveOption);
    const auto expectFailed = [&](const QString& panel) {
        app.DismissMessage();
        EXPECT_TRUE(app.IsShown(panel + u"/failedState"_s)) << panel.toStdString();
        for (const QString& text : app.Texts(panel)) {
            EXPECT_FALSE(unshowable.match(text).hasMatch()) << text.toStdString();
        }
    };

    // A rotation's rate of a fraction of 1e308 read "Infinity%", and took the shade of every other target.
    sandbox.AnswerData(RotationAnalysis,
                       {{"get_rotation_analysis_result", {{"target7SuccessRateAverage", 1e308}}}});
    // 1e308 is a finite double, but a hundred times it is beyond the largest, about 1.8e308. The
    // answer itself is therefore valid and only the percentage overflows.
    app.Open(u"PanelAnalysisRotation"_s);
    expectFailed(u"PanelAnalysisRotation"_s);
    app.SwipeBack();

    // 1e37 lies within a float's range of about 3.4e38, but a hundred times it does not.
    sandbox.AnswerData(u"GetZeroOneAnalysisResult"_s,
                       {{"get_zero_one_analysis_result", {{"hitOuterBullRateAverage", 1e37}}}});
    app.OpenAsGlobal(ui::PanelAnalysis01Param::PanelName, u"SlideUp"_s,
                     ui::PanelAnalysis01Param{.Player = player});
    expectFailed(ui::PanelAnalysis01Param::PanelName);
}

TEST_F(PracticeAnalyses, AFailedFirstLoadOffersARetryThatBringsTheAnalysis)
{
    ArriveHome();
    sandbox.Fail(u"GetHalfItAnalysisResult"_s, u"RDBError"_s);
    app.Open(u"PanelAnalysisHalfIt"_s);
    app.DismissMessage();
    // No earlier figures exist to fall back on, so the notice replaces the analysis, unlike a
    // failed choice on a loaded panel.
    EXPECT_FALSE(app.IsShown("analysis"));
    EXPECT_FALSE(app.IsShown("summary")) << "No captions over figures that never came.";

    // The failure served the opening's request only, so the retry gets the normal answer.
    app.Tap("buttonRetry");
    EXPECT_TRUE(app.IsShown("analysis"));
    EXPECT_TRUE(app.IsShown("summary"));
    EXPECT_EQ(app.Count("keepRate"), 9);
}

} // namespace
} // namespace kemu::test
