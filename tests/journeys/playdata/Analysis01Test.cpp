/*
 * Drives the 01 analysis panel and the finish rate, hit rate and settings panels that open from
 * it. Most tests arrive at home, open the analysis for a player and compare its texts with figures
 * that the test requests from the sandbox itself, formatted in the same way. The settings and the
 * scale are stored per player id and outlive an opened panel, so tests change them through the
 * repositories between openings. Fixtures with smaller windows repeat the finish rate path to
 * check its layout.
 */
#include "application/ApplicationMemoryCache.h"
#include "foundation/NumberExtensions.h"
#include "foundation/localization/LocalizedString.h"
#include "platform/Numbers.h"
#include "requests/Fetch.h"
#include "requests/playdata/GetZeroOneAnlysisRequest.h"
#include "storage/preferences/PPDefaultStatsRepository.h"
#include "storage/preferences/PPZeroOneAnalysisSettingsRepository.h"
#include "support/app/Journey.h"
#include "support/platform/Waiting.h"
#include "ui/components/display/SegmentExtensions.h"
#include "ui/components/params/AnalysisParams.h"

namespace kemu::test {
namespace {

using domain::GameOption;
using domain::ZeroOneAnalysisSettings;
namespace ApplicationMemoryCache = application::ApplicationMemoryCache;

// The same name is used to count, fail and hold the panel's requests in the sandbox.
const QString Operation = u"GetZeroOneAnalysisResult"_s;

class Analysis01 : public Journey
{
protected:
    // The derived fixtures pass a smaller window here; the layout tests depend on it.
    explicit Analysis01(QSize size = app::Application::DefaultSize) : Journey(size) {}

    /// The player of the signed-in account with that nick name.
    static domain::PlayerPtr Player(const QString& nickName)
    {
        // Needs a signed-in user. An unknown name records a failure, which does not stop the test,
        // and gives null.
        for (const auto& player : ApplicationMemoryCache::LoginUser()->Players()) {
            if (player->NickName.Value == nickName) {
                return player;
            }
        }
        ADD_FAILURE() << "No player " << nickName.toStdString();
        return nullptr;
    }

    // Opens the panel over whatever is in front. It can be called again for another player after a
    // swipe down, or even while the panel is still open.
    void Open(domain::PlayerPtr player)
    {
        app.OpenAsGlobal(ui::PanelAnalysis01Param::PanelName, u"SlideUp"_s,
                         ui::PanelAnalysis01Param{.Player = std::move(player)});
    }

    /// What the sandbox tells of the player's latest 30 games under the settings.
    static domain::ZeroOneAnalysis Expected(const domain::Player& player,
                                            const ZeroOneAnalysisSettings& settings)
    {
        // The trend type is not among the arguments, so settings that differ in nothing else bring
        // the same figures. This sends a request of its own: call it while no fault is set, and
        // after any count of received requests.
        return Await(requests::FetchAsync(std::make_shared<requests::GetZeroOneAnlysisRequest>(
            settings.TargetGameCode, player.ID, settings.InOption, settings.OutOption, settings.BullOption,
            30)));
    }

    static ZeroOneAnalysisSettings Stored()
    {
        // Settings belong to the viewer: they are looked up under the current player's id, even
        // when the analysis shows somebody else.
        return storage::PPZeroOneAnalysisSettingsRepository().Get(
            ApplicationMemoryCache::CurrentPlayer()->ID);
    }

    /// The colour of one segment of a board drawing.
    QColor BoardColor(const char* drawing, int index)
    {
        // The drawing holds its board as an object property, and the colours are a list on that
        // board. The index must lie within the list.
        const auto* board = app.Item(drawing).property("board").value<QObject*>();
        return board->property("colors").toList().at(index).value<QColor>();
    }

    /// How many segments of a board drawing have a colour.
    int Coloured(const char* drawing)
    {
        int coloured = 0;
        // Indexes 0 to 81 are the board's segments. One with an alpha of zero is invisible and
        // does not count as coloured.
        for (int i = 0; i < 82; ++i) {
            coloured += BoardColor(drawing, i).alpha() > 0 ? 1 : 0;
        }
        return coloured;
    }

    // Starts and ends at the analysis. Going back is what puts the choice into effect; there is no
    // separate button to confirm it.
    void ChooseInSettings(std::initializer_list<const char*> toggles)
    {
        app.Tap("buttonSetting");
        app.WaitFor("Panel01AnalysisSetting");
        for (const char* toggle : toggles) {
            app.Tap(toggle);
        }
        // The panel's name is needed in the path because other panels have a buttonBack too.
        app.Tap("Panel01AnalysisSetting/buttonBack");
    }

    /// The current player's double-out finish rate.
    void OpenFinishRate()
    {
        ArriveHome();
        Open(ApplicationMemoryCache::CurrentPlayer());
        // With the default settings the finish rate button is disabled, so the double-out choice
        // has to come before the tap.
        ChooseInSettings({"toggleGame[1]", "toggleOut[1]", "toggleBull[1]"});
        // In a low window the button can lie below the visible part, where a tap would not reach
        // it.
        app.ScrollTo("scrollAnalysis", "buttonFinishRate");
        app.Tap("buttonFinishRate");
        app.WaitFor("PanelAnalysis01FinishRate");
    }

    QQuickItem& Heading(int heading)
    {
        // The panel has to be open, and the headings are numbered from 0 to 3.
        return app.Item(u"PanelAnalysis01FinishRate/headings/heading[%1]"_s.arg(heading));
    }

    void ExpectHeadingsOnOneLine()
    {
        for (int heading = 0; heading < 4; ++heading) {
            EXPECT_EQ(Heading(heading).property("lineCount").toInt(), 1) << heading;
            // Heading 0 is the measure for the others; half a unit of tolerance allows for
            // fractional positions.
            EXPECT_NEAR(TopOf(heading).y(), TopOf(0).y(), 0.5) << heading;
        }
    }

    /// Where the heading's first line starts in the window: a heading's text stands at the top of its item.
    QPointF TopOf(int heading) { return Heading(heading).mapToScene({0, 0}); }
};

TEST_F(Analysis01, ShowsThe301FiguresThenKeepsTheViewersDoubleOutSeparateBullChoice)
{
    ArriveHome();
    const auto alex = ApplicationMemoryCache::CurrentPlayer();
    app.Tap("playDataButton");
    app.WaitFor("PanelPlayData");
    app.Tap("button01");
    app.WaitFor("Panel01Game");
    app.Tap("btnAnalysis");
    app.WaitFor("PanelAnalysis01");
    // Empty settings stand for the defaults, which show as 301 with the fat bull table.
    const auto open = Expected(*alex, {});
    EXPECT_EQ(app.Text("textStatsLabel"), u"PPR"_s);
    EXPECT_EQ(app.Text("textStatsValue"), FormatFixed(open.PPR80stats, 2));
    EXPECT_EQ(app.Text("textGameName"), u"301 Game Play Trend"_s);
    EXPECT_TRUE(app.IsShown("fatBullTable"));
    EXPECT_TRUE(app.IsShown("highOffTable"));
    EXPECT_FALSE(app.IsEnabled("buttonFinishRate"));
    EXPECT_TRUE(app.IsShown("buttonHelp3")) << "The finish rate's help says why it is off.";

    ChooseInSettings({"toggleGame[1]", "toggleOut[1]", "toggleBull[1]"});
    // Built to match the three toggles just tapped. The in option is not touched and keeps its
    // default, so the comparison also fails if the panel changed it.
    const auto settings = ZeroOneAnalysisSettings()
                              .CloneWithGameCode(domain::GameCode::_501)
                              .CloneWithOutOption(domain::OutOption::DoubleOut)
                              .CloneWithBullOption(GameOption::SeparateBull);
    EXPECT_EQ(Stored(), settings);
    const auto doubleOut = Expected(*alex, settings);
    EXPECT_EQ(app.Text("textGameName"), u"501 Game Play Trend"_s);
    EXPECT_EQ(app.Text("textInOutOption"), u"D-OUT"_s);
    EXPECT_EQ(app.Text("textStatsValue"), FormatFixed(doubleOut.PPR80stats, 2));
    EXPECT_TRUE(app.IsShown("sepaBullTable"));
    EXPECT_FALSE(app.IsShown("fatBullTable"));
    EXPECT_FALSE(app.IsShown("highOffTable"));
    EXPECT_FALSE(app.IsShown("buttonHelp3"));
    ASSERT_TRUE(app.IsEnabled("buttonFinishRate"));

    app.Tap("buttonFinishRate");
    app.WaitFor("PanelAnalysis01FinishRate");
    const auto& events = doubleOut.GameEventsForSeparateBull;
    EXPECT_EQ(app.Text("textCheckOutTryCount"), QString::number(events.CheckOutTryCount));
    EXPECT_EQ(app.Text("textCheckOutSuccessRate"), FormatFixed(events.CheckOutSuccessRate, 1) + u'%');
    // The rows include segments without any success, unlike the colours on the board further down.
    EXPECT_EQ(app.Count("PanelAnalysis01FinishRate/row"),
              static_cast<int>(doubleOut.CheckOutTryCountSegments.size()));
    EXPECT_TRUE(app.IsShown("PanelAnalysis01FinishRate/board155"));
    const auto successful = std::ranges::count_if(doubleOut.CheckOutTryCountSegments,
                                                  [](const auto& entry) { return entry.SuccessRate != 0; });
    // Segments with a rate of zero stay uncoloured, and at most 20 are coloured: 25 successful
    // ones give 20, and 7 give 7. The explicit type lets the count and the literal be compared.
    EXPECT_EQ(Coloured("PanelAnalysis01FinishRate/board155"), std::min<std::ptrdiff_t>(successful, 20));
    app.Tap("PanelAnalysis01FinishRate/buttonBack");

    app.Tap("buttonHitRate");
    app.WaitFor("PanelAnalysis01HitRate");
    const auto& hits = doubleOut.Highest15MissHitSegments;
    // Only the first 22 entries are considered, and those with a zero rate are left out: 30
    // entries with three zeros among the first 22 make 19 rows. The minimum keeps the end iterator
    // inside a shorter list.
    const auto shown =
        std::count_if(hits.begin(), hits.begin() + std::min<std::ptrdiff_t>(22, std::ssize(hits)),
                      [](const auto& entry) { return entry.HitRate != 0; });
    // Stops the test here when there is nothing to show, since the lines below read the first row
    // and the first entry.
    ASSERT_GT(shown, 0);
    EXPECT_EQ(app.Count("PanelAnalysis01HitRate/row"), shown);
    EXPECT_EQ(app.Text("PanelAnalysis01HitRate/row[0]"),
              u"%1\n%2"_s.arg(ui::SegmentExtension::DisplayName(hits.at(0).Segment),
                              FloatExtensions::ToPercentageFormat(hits.at(0).HitRate)));
    EXPECT_NE(BoardColor("PanelAnalysis01HitRate/board155", 0).alpha(), 0);
    app.Tap("PanelAnalysis01HitRate/buttonBack");

    // Closes the analysis, so that the next tap opens it anew and the choice has to come from
    // storage.
    app.SwipeDown();
    app.Tap("btnAnalysis");
    app.WaitFor("PanelAnalysis01");
    EXPECT_EQ(app.Text("textGameName"), u"501 Game Play Trend"_s) << "The choice is kept.";
}

TEST_F(Analysis01, ExplainsEachMeasureWithItsExampleFoldedAndUnfolded)
{
    ArriveHome();
    Open(ApplicationMemoryCache::CurrentPlayer());
    for (const char* phase : {"buttonReduceHelp", "buttonArrangeHelp", "buttonFinishHelp"}) {
        app.Tap(phase);
        // Time for the description to finish opening; a height read in the middle of a movement
        // would be no measure for the folded state.
        app.Advance(400ms);
        const qreal folded = app.Item("itemDescription2").height();
        app.Tap("buttonExample");
        app.Advance(200ms);
        EXPECT_GT(app.Item("itemDescription2").height(), folded) << phase;
        app.Tap("buttonExample");
        // Folding must bring back exactly the first height, not merely a smaller one.
        EXPECT_EQ(app.Item("itemDescription2").height(), folded) << phase;
        app.Tap("itemDescription2/buttonCloseDescription");
        EXPECT_FALSE(app.IsShown("itemDescription2"));
    }
    for (const auto& [button, key] :
         {std::pair{"buttonHelp3", u"CheckOutSuccessHelp"_s}, std::pair{"buttonHelp4", u"NoBullHelp"_s},
          std::pair{"buttonHelp5", u"HatChanceHelp"_s}, std::pair{"buttonHelp6", u"HighOffChanceHelp"_s}}) {
        app.Tap(button);
        // Only the beginning is compared, which leaves room for text after the message.
        EXPECT_TRUE(app.Text("itemDescription").startsWith(LocalizedString::Get(Table::Message, key)))
            << button;
        app.Tap("itemDescription/buttonCloseDescription");
    }
    // The remaining three measures are looked up with the separate bull chosen, so the switch has
    // to come before their buttons are tapped.
    ChooseInSettings({"toggleBull[1]"});
    for (const auto& [button, key] :
         {std::pair{"buttonHelp7", u"Help100Plus"_s}, std::pair{"buttonHelp8", u"Help140Plus"_s},
          std::pair{"buttonHelp9", u"Help180Chance"_s}}) {
        app.Tap(button);
        EXPECT_TRUE(app.Text("itemDescription").startsWith(LocalizedString::Get(Table::Message, key)))
            << button;
        app.Tap("itemDescription/buttonCloseDescription");
    }
}

TEST_F(Analysis01, LeavesOutTheArrangePhaseWhereTheStoredSettingSaysSo)
{
    ArriveHome();
    const auto alex = ApplicationMemoryCache::CurrentPlayer();
    const auto excluding = ZeroOneAnalysisSettings().CloneWithTrendType(domain::TrendType::ExcludeArrange);
    // Written to the repository directly and before the opening, because the settings panel offers
    // no control for the trend type.
    storage::PPZeroOneAnalysisSettingsRepository().Save(alex->ID, excluding);
    Open(alex);
    const auto trend = Expected(*alex, excluding).CurrentTrendData;
    EXPECT_FALSE(app.IsShown("buttonArrangeHelp"));
    // The arrange darts are added to the reduce darts, and each is rounded before the sum: 4.26
    // and 2.26 become 4.3 and 2.3 and make 6.6, while rounding their sum of 6.52 would give 6.5.
    EXPECT_EQ(app.Text("textReduceDarts[0]"),
              FormatFixed(RoundHalfAway(trend.ReduceDarts, 1) + RoundHalfAway(trend.ArrangeDarts, 1), 1));

    ChooseInSettings({"toggleIn[1]"});
    EXPECT_EQ(Stored().TrendType, domain::TrendType::ExcludeArrange)
        << "The settings keep what has no control.";
    EXPECT_FALSE(app.IsShown("buttonArrangeHelp"));

    // Saved while the panel is still open; the change is looked for after the next opening.
    storage::PPZeroOneAnalysisSettingsRepository().Save(alex->ID, {});
    app.SwipeDown();
    Open(alex);
    EXPECT_TRUE(app.IsShown("buttonArrangeHelp"));
    EXPECT_EQ(app.Text("textReduceDarts[0]"),
              FormatFixed(RoundHalfAway(Expected(*alex, {}).CurrentTrendData.ReduceDarts, 1), 1));
}

TEST_F(Analysis01, ShowsAnotherPlayerOnTheViewersScaleAsItIsAtEachOpening)
{
    ArriveHome();
    const auto owl = Player(u"Night Owl"_s);
    const auto figures = Expected(*owl, {});
    storage::PPDefaultStatsRepository scale;
    // The scale is stored under the viewer's id, not under that of the player on show, and it
    // picks both the label and the figure.
    scale.Save(ApplicationMemoryCache::CurrentPlayer()->ID, domain::StatsType::Use100);
    Open(owl);
    EXPECT_EQ(app.Text("textStatsLabel"), u"PPD"_s);
    EXPECT_EQ(app.Text("textStatsValue"), FormatFixed(figures.PPD100stats, 2));
    app.SwipeDown();

    // Changed between two openings of the same player, so a panel that remembered its first scale
    // would still say PPD.
    scale.Save(ApplicationMemoryCache::CurrentPlayer()->ID, domain::StatsType::Use80);
    Open(owl);
    EXPECT_EQ(app.Text("textStatsLabel"), u"PPR"_s);
    EXPECT_EQ(app.Text("textBestStats"), FormatFixed(figures.BestPPR80stats, 2));
}

TEST_F(Analysis01, ColoursTheBoardOnShowAlsoAfterASwitchToTheOtherSize)
{
    ArriveHome();
    const auto alex132 = Player(u"Alex 132"_s);
    // The viewer now plays on the 132 board, and that is the size on which the hit rates are
    // drawn.
    application::ApplicationMemoryCache::LoginUser()->SetCurrentPlayer(alex132);
    Open(alex132);
    app.Tap("buttonHitRate");
    app.WaitFor("PanelAnalysis01HitRate");
    EXPECT_TRUE(app.IsShown("PanelAnalysis01HitRate/board132"));
    EXPECT_FALSE(app.IsShown("PanelAnalysis01HitRate/board155"));
    // One coloured segment for each row; a board that was coloured while another was on show would
    // count differently.
    EXPECT_EQ(Coloured("PanelAnalysis01HitRate/board132"), app.Count("PanelAnalysis01HitRate/row"));
    EXPECT_GT(app.Count("PanelAnalysis01HitRate/row"), 0);
    app.Tap("PanelAnalysis01HitRate/buttonBack");
    app.SwipeDown();

    // The viewer changes while the player on show stays the same, so the switch to the 155 board
    // shows that the size follows the viewer.
    application::ApplicationMemoryCache::LoginUser()->SetCurrentPlayer(Player(u"Alex"_s));
    Open(alex132);
    app.Tap("buttonHitRate");
    app.WaitFor("PanelAnalysis01HitRate");
    EXPECT_TRUE(app.IsShown("PanelAnalysis01HitRate/board155"));
    EXPECT_FALSE(app.IsShown("PanelAnalysis01HitRate/board132"));
    EXPECT_EQ(Coloured("PanelAnalysis01HitRate/board155"), app.Count("PanelAnalysis01HitRate/row"));
}

/// The smallest canvas that the app is laid out for.
class Analysis01OnASmallPhone : public Analysis01
{
protected:
    Analysis01OnASmallPhone() : Analysis01(QSize{360, 640}) {}
};

// At 360 wide there is still room for all four headings on one line.
TEST_F(Analysis01OnASmallPhone, TheFinishRateHeadingsKeepToOneLineWhereTheyFit)
{
    OpenFinishRate();
    ExpectHeadingsOnOneLine();
}

TEST_F(Analysis01, TheFinishRateHeadingsOfOneLineStandOnOneLine)
{
    // "Success rate" stood 8 points above the others, centred as though it took two lines.
    OpenFinishRate();
    ExpectHeadingsOnOneLine();
}

/// Too narrow for every finish rate heading to keep to one line.
class Analysis01OnANarrowWindow : public Analysis01
{
protected:
    Analysis01OnANarrowWindow() : Analysis01(QSize{300, 640}) {}
};

TEST_F(Analysis01OnANarrowWindow, AFinishRateHeadingThatBreaksLeavesTheOthersOnTheirLineAndClearOfTheRows)
{
    OpenFinishRate();
    // Counts the headings that take more than one line, for the check after the loop.
    int broken = 0;
    for (int heading = 0; heading < 4; ++heading) {
        broken += Heading(heading).property("lineCount").toInt() > 1 ? 1 : 0;
        EXPECT_NEAR(TopOf(heading).y(), TopOf(0).y(), 0.5) << heading;
        // The painted height is that of the text itself, so top plus painted height is where the
        // last line ends. That must not reach below the top of the first row.
        const qreal bottom = TopOf(heading).y() + Heading(heading).property("paintedHeight").toReal();
        EXPECT_LE(bottom, app.Item("PanelAnalysis01FinishRate/row[0]").mapToScene({0, 0}).y()) << heading;
    }
    EXPECT_GT(broken, 0) << "Each heading kept to one line, which leaves nothing to check.";

    // So do the totals' figures where a label breaks.
    const qreal figures = app.Item("textCheckOutTryCount").mapToScene({0, 0}).y();
    EXPECT_NEAR(app.Item("textCheckOutSuccessRate").mapToScene({0, 0}).y(), figures, 0.5);
}

TEST_F(Analysis01, ARookieSeesTheEmptyLookWithNothingToOpen)
{
    ArriveHome();
    Open(Player(u"Rookie"_s));
    // The empty look takes the place of the scrolled figures, while the settings remain within
    // reach.
    EXPECT_TRUE(app.IsShown("emptyState"));
    EXPECT_FALSE(app.IsShown("scrollAnalysis"));
    EXPECT_TRUE(app.IsShown("buttonSetting"));
}

TEST_F(Analysis01, AnotherPlayersFiguresGoWithAFailedLoadOfTheNext)
{
    ArriveHome();
    const auto owl = Player(u"Night Owl"_s);
    Open(owl);
    // The first player's figure has to be on show once, or there would be nothing that could
    // wrongly remain after the failure.
    EXPECT_EQ(app.Text("textStatsValue"), FormatFixed(Expected(*owl, {}).PPR80stats, 2));
    app.SwipeDown();

    // The fault stays until it is cleared, so repeated attempts cannot get through by themselves.
    sandbox.Fail(Operation, u"RDBError"_s, Sandbox::Always);
    Open(Player(u"Lefty"_s));
    app.DismissMessage();
    EXPECT_TRUE(app.IsShown("failedState"));
    EXPECT_FALSE(app.IsShown("scrollAnalysis"));
    EXPECT_FALSE(app.IsShown("textStatsValue"));

    // Cleared before the retry, and also before Expected below, whose own request would fail just
    // the same.
    sandbox.ClearFaults();
    app.Tap("failedState/buttonRetry");
    EXPECT_EQ(app.Text("textStatsValue"), FormatFixed(Expected(*Player(u"Lefty"_s), {}).PPR80stats, 2));
}

TEST_F(Analysis01, AnAnswerThatComesAfterALaterChoiceIsNotShown)
{
    ArriveHome();
    const auto alex = ApplicationMemoryCache::CurrentPlayer();
    // Holds back one answer, the one for the first opening; the second opening's request is
    // answered as usual.
    sandbox.Hold(Operation, 1);
    // Otherwise the app's steps would wait for the held answer, which is released only near the
    // end.
    app.SetWaitsForRequests(false);
    Open(alex);
    // The first request must have arrived before the settings change, or the hold could catch the
    // later one instead.
    WaitUntil([this] { return sandbox.CountReceived(Operation) == 1; });
    const auto later = ZeroOneAnalysisSettings().CloneWithGameCode(domain::GameCode::_701);
    storage::PPZeroOneAnalysisSettingsRepository().Save(alex->ID, later);
    Open(alex);
    WaitUntil([this] {
        // Asks whether the text is shown before reading it, since the panel may not have got that
        // far yet.
        return app.IsShown("textGameName") && app.Text("textGameName") == u"701 Game Play Trend"_s;
    });

    sandbox.Release(Operation);
    // Waiting is switched on again so that settling takes in the late answer. Without that, the
    // checks could run before it arrives and pass for no reason.
    app.SetWaitsForRequests(true);
    app.Settle();
    EXPECT_EQ(app.Text("textGameName"), u"701 Game Play Trend"_s);
    EXPECT_EQ(app.Text("textStatsValue"), FormatFixed(Expected(*alex, later).PPR80stats, 2));
}

TEST_F(Analysis01, RefusesToOpenWithoutAPlayerUntilItHoldsOne)
{
    ArriveHome();
    // With no player given and none held from before, the opening throws, and no request may have
    // gone out.
    EXPECT_ANY_THROW(
        app.OpenAsGlobal(ui::PanelAnalysis01Param::PanelName, u"SlideUp"_s, ui::PanelAnalysis01Param{}));
    EXPECT_EQ(sandbox.CountReceived(Operation), 0);

    // Opened again without one, it goes on with the player that it holds.
    const auto owl = Player(u"Night Owl"_s);
    Open(owl);
    app.SwipeDown();
    app.OpenAsGlobal(ui::PanelAnalysis01Param::PanelName, u"SlideUp"_s, ui::PanelAnalysis01Param{});
    EXPECT_EQ(app.FrontPanel(), ui::PanelAnalysis01Param::PanelName);
    // One request for the opening with the player and one for the opening without. The count is
    // read before Expected adds a request of its own.
    EXPECT_EQ(sandbox.CountReceived(Operation), 2);
    EXPECT_EQ(app.Text("textStatsValue"), FormatFixed(Expected(*owl, {}).PPR80stats, 2));
}

} // namespace
} // namespace kemu::test
