/*
 * Follows a player from the hub through the 01, cricket, overall and awards screens, comparing
 * what they show with scripted answers or with the cached current player. The sandbox scripts an
 * answer by operation name, and this has to happen before the tap that sends the request. While an
 * answer is held, the driver must stop waiting for requests, and waiting is switched on again
 * around the release. ToHub starts from home, and a test walks back to the hub before it opens the
 * next statistics screen. Several failure tests first fill a chart, so that leftovers would be
 * noticed.
 */
#include "application/ApplicationMemoryCache.h"
#include "domain/rank/RankTable.h"
#include "platform/Numbers.h"
#include "support/app/Journey.h"

namespace kemu::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr int Rookie = 3;
const QString Summary = u"GetPlayData"_s;

/// A summary of Alex whose figures show each of the formats.
Json SummaryOfAlex(const Sandbox& sandbox)
{
    // The figures cover edge cases: ton80 and bed tie at 5 and mark6 and mark5 at 11, so the card
    // must choose one; a rate of 0.0004 has to read 0%, 1 reads 100% and 0.3726 reads 37.3%.
    Json data = Json::parse(R"({
        "avgLast10": {"countUpFatBull": 900, "countUpSeparatedBull": 520, "cricketCountUp": 301, "halfIt": 200, "deltaShoot": 100, "rotation": 9},
        "avgLast30": {"countUpFatBull": 850, "countUpSeparatedBull": 510, "cricketCountUp": 300, "halfIt": 200, "deltaShoot": 150, "rotation": 3.2},
        "bestScore": {"countUp": 903, "countUpFatBull": 902, "countUpSeparatedBull": 901, "cricketCountUp": 500, "halfIt": 400, "deltaShoot": 350},
        "award": {"ton80": 5, "bed": 5, "lowton": 4, "doubleBull": 4, "singleBull": 6, "mark6": 11, "mark5": 11},
        "rotationAnalysisResultLast30": {"finishRoundCountAverage": 4, "continuousRoundRateAverage": 0.25},
        "targetBullAnalysisResultLast10": {"bullRateAverage": 0.6},
        "targetBullAnalysisResultLast30": {"bullRateAverage": 1, "hitInnerBullRateAverage": 0.0004},
        "targetTwentyAnalysisResultLast10": {"target20RateAverage": 0.75},
        "targetTwentyAnalysisResultLast30": {"target20RateAverage": 0.3726, "target20TripleRateAverage": 0.25}})");
    // The player comes from the sandbox's own data, so the scripted summary still describes the
    // account that is logged in.
    data["player"] = sandbox.Control(u"player"_s, {{"id", DemoAccount.MainPlayer155}});
    return data;
}

class PlayData : public Journey
{
protected:
    void ToHub()
    {
        app.Tap("playDataButton");
        // A failed ASSERT returns from ToHub alone; the calling test carries on and reports its
        // own failures.
        ASSERT_EQ(app.FrontPanel(), u"PanelPlayData"_s);
    }

    QStringList Practice(int row) { return app.Texts(u"practice[%1]"_s.arg(row)); }
    // An unrotated arrow points up, which means the latest 10 beat the latest 30.
    bool PointsUp(int row) { return app.Item(u"practice[%1]/compArrow"_s.arg(row)).rotation() == 0; }

    static domain::PlayerPtr Current() { return application::ApplicationMemoryCache::CurrentPlayer(); }

    // What is missing to the next rank. The member pointer picks the range to read, so one helper
    // can serve several statistics. With a Max of 60 and a value of 55.25 it gives 4.75; a rank
    // without an upper limit, or a value above Max, gives 0.00.
    static QString Gap(float value, const domain::RankTableRow& row, FloatRange domain::RankTableRow::* range)
    {
        const float max = (row.*range).Max;
        return FormatFixed(max == domain::RankTableRow::NoLimit ? 0.0F : std::max(max - value, 0.0F), 2);
    }
};

TEST_F(PlayData, TheHubShowsAwardsAndEachPracticeGameInItsOwnFormat)
{
    ArriveHome();
    sandbox.AnswerData(Summary, SummaryOfAlex(sandbox));
    ToHub();

    EXPECT_THAT(app.Texts("movieAward"), ElementsAre(u"Movie awards"_s, u"Ton80"_s, u"5"_s));
    EXPECT_THAT(app.Texts("hitAward"), ElementsAre(u"Hit awards"_s, u"6 Mark"_s, u"11"_s));
    // Best and average come from different fields: Count Up shows bestScore.countUp, 903, not 902
    // or 901, and its average is avgLast30.countUpFatBull, 850.
    const std::vector<QStringList> rows{
        {u"Count Up"_s, u"Best  903"_s, u"850.00"_s},
        {u"CR Count Up"_s, u"Best  500"_s, u"300.00"_s},
        {u"Half It"_s, u"Best  400"_s, u"200.00"_s},
        {u"Delta Shoot"_s, u"Best  350"_s, u"150.00"_s},
        {u"Rotation"_s, u"In a\u00A0row  25.0%"_s, u"4.0R"_s},
        {u"TargetBull"_s, u"Inner bull  0%"_s, u"100%"_s},
        {u"Target20"_s, u"Triple rate  25.0%"_s, u"37.3%"_s},
    };
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(Practice(row).mid(0, 3), rows[static_cast<std::size_t>(row)]) << row;
    }
    // Row 0 has 900 over 850 and points up; row 2 is level at 200; row 3 has 100 against 150.
    EXPECT_TRUE(PointsUp(0));
    EXPECT_FALSE(PointsUp(2)) << "Not better than the latest 30.";
    EXPECT_FALSE(PointsUp(3));
}

TEST_F(PlayData, PracticeButtonsWaitForTheFirstLoad)
{
    ArriveHome();
    sandbox.Hold(Summary);
    app.SetWaitsForRequests(false);
    app.Tap("playDataButton");
    app.WaitUntil([&] { return sandbox.CountReceived(Summary) == 1; });
    EXPECT_FALSE(app.IsEnabled("practice[0]"));
    // Until the figures come, the icon's text follows the name directly; once loaded, a figure
    // stands between them.
    EXPECT_EQ(Practice(0).mid(0, 2), QStringList({u"Count Up"_s, u"chevron_right"_s}));

    sandbox.Release();
    app.SetWaitsForRequests(true);
    app.WaitUntil([&] { return app.IsEnabled("practice[0]"); });
    EXPECT_NE(Practice(0).at(1), u"chevron_right"_s);
}

TEST_F(PlayData, APullReloadsOnceUntilItsLoadEnds)
{
    ArriveHome();
    ToHub();
    // A pull of 60 sends nothing, so the count stays at the opening load; 400 must add exactly
    // one.
    app.Drag("rank", {0, 60});
    EXPECT_EQ(sandbox.CountReceived(Summary), 1) << "Not pulled far enough.";
    app.Drag("rank", {0, 400});
    EXPECT_EQ(sandbox.CountReceived(Summary), 2);
}

TEST_F(PlayData, TodaysFewGamesShareTheWholeWidthOfTheirChart)
{
    ArriveHome();
    ToHub();
    for (const char* statistics : {"button01", "buttonStandardCR"}) {
        app.Tap(statistics);
        const int bars = app.Count("chartBar");
        ASSERT_GT(bars, 1) << statistics;
        QQuickItem& plot = app.Item("activityBars");
        const QRectF area = plot.mapRectToScene(plot.boundingRect());
        const auto inWindow = [&](int bar) {
            QQuickItem& item = app.Item(u"chartBar[%1]"_s.arg(bar));
            return item.mapRectToScene(item.boundingRect());
        };
        // The bars fill the width only while their natural widths fit; a fuller chart would scroll
        // and the edges below would not hold.
        ASSERT_LT(bars * app.Item("chartBar[0]").implicitWidth(), area.width())
            << "Few enough not to scroll.";
        EXPECT_NEAR(inWindow(0).left(), area.left(), 0.5) << statistics;
        // Bars of whole pixels leave less than a pixel each.
        EXPECT_NEAR(inWindow(bars - 1).right(), area.right(), bars) << statistics;
        EXPECT_EQ(inWindow(0).width(), inWindow(bars - 1).width()) << statistics;
        app.SwipeBack();
    }
}

TEST_F(PlayData, TheStatisticsShowAlexOnTheStoredScale)
{
    ArriveHome();
    ToHub();
    // Taken after the hub's load, and used as the source of the expected figures in place of fixed
    // numbers.
    const domain::PlayerPtr alex = Current();

    app.Tap("button01");
    const float ppr = alex->ZeroOneStats->PPR;
    EXPECT_EQ(app.Text("txtValue"), FormatFixed(ppr, 2));
    EXPECT_EQ(app.Text("txtStatsChange"), u"PPR"_s);
    EXPECT_EQ(app.Text("txtNextLevDifference"), Gap(ppr, domain::RankTable80.FindByZeroOneStats(ppr),
                                                    &domain::RankTableRow::ZeroOneStatsRange));
    ASSERT_GT(app.Count("chartBar"), 0);
    EXPECT_EQ(app.Texts("chartBar[0]").at(0), QString::number(app.Count("chartBar"))) << "Labels count down.";
    app.Tap("chartBar[0]");
    EXPECT_TRUE(app.IsShown("statsPop"));
    // The bar's pop-up has just been opened; one swipe must leave the screen all the same.
    app.SwipeBack();
    EXPECT_EQ(app.FrontPanel(), u"PanelPlayData"_s);
    EXPECT_EQ(sandbox.CountReceived(Summary), 2) << "The hub reloads after every return.";

    app.Tap("buttonStandardCR");
    EXPECT_EQ(app.Text("txtValue"), FormatFixed(alex->CRStats->Mpr80, 2));
    app.Tap("btnLatest30");
    EXPECT_EQ(app.Count("latest30StatsValue"), 30);
    EXPECT_EQ(app.Text("txtPprTitle"), u"Average MPR"_s);
    app.SwipeDown();
    app.Tap("buttonBack");

    app.Tap("buttonOverAll");
    EXPECT_EQ(app.Text("txtPlayerName"), u"Alex"_s);
    EXPECT_EQ(app.Text("txtValue"), FormatFixed(alex->OverallStats->Rating80, 2));
    EXPECT_EQ(app.Item("zeroOneChart/lineChart").property("entries").toList().size(), 30);
    app.Tap("btnRankList");
    EXPECT_EQ(app.Count("rankRow"), 20);
    // The top rank is open upwards, so its ranges end in a dash.
    EXPECT_THAT(app.Texts("rankRow[0]"), ElementsAre(u"KM"_s, u"20.00"_s, u"142.00-"_s, u"5.70-"_s));
    app.Tap("toggle100");
    // The 100 scale has 30 ranks against 20, and the table's height has to grow with them.
    EXPECT_EQ(app.Count("rankRow"), 30);
    EXPECT_EQ(app.Item("tableContent").height(), 1050);
    app.Tap("buttonBack");
    EXPECT_EQ(app.FrontPanel(), u"PanelRating"_s);
    app.Tap("buttonBack");

    app.Tap("btnAwards");
    EXPECT_EQ(app.Count("award"), 15);
    app.Tap("buttonBack");
}

TEST_F(PlayData, TheHundredScaleFollowsTheSettings)
{
    ArriveHome();
    app.Tap("buttonSlideMenu");
    app.Tap("buttonSetting");
    app.Tap("buttonStats");
    app.Tap("tglDefaultStats100");
    app.Tap("buttonBack");
    // Both the settings and the menu have to be closed again, as ToHub taps a button on the home
    // screen.
    app.Tap("buttonCloseRight");
    ToHub();
    const domain::PlayerPtr alex = Current();
    EXPECT_THAT(app.Texts("rank"), testing::Contains(u"PPD"_s));

    app.Tap("button01");
    EXPECT_EQ(app.Text("txtStatsChange"), u"PPD"_s);
    EXPECT_EQ(app.Text("txtValue"), FormatFixed(alex->ZeroOneStats->PPD, 2));
    app.Tap("buttonBack");

    app.Tap("buttonStandardCR");
    // Mpr100 is shown with as few digits as it needs, unlike Mpr80, which is fixed at two
    // decimals.
    EXPECT_EQ(app.Text("txtValue"), FormatShortest(alex->CRStats->Mpr100));
    app.Tap("buttonBack");

    app.Tap("buttonOverAll");
    app.Tap("btnRankList");
    EXPECT_EQ(app.Count("rankRow"), 20) << "The rank table opens on 80 whatever the scale.";
}

TEST_F(PlayData, Alex132IsOnTheHundredScaleByDefault)
{
    ArriveHome(DemoAccount, DemoAccount.MainPlayer132);
    ToHub();
    EXPECT_THAT(app.Texts("rank"), testing::Contains(u"PPD"_s));
    app.Tap("button01");
    EXPECT_EQ(app.Text("txtStatsChange"), u"PPD"_s);
    EXPECT_EQ(app.Text("txtValue"), FormatFixed(Current()->ZeroOneStats->PPD, 2));
    app.Tap("btnLatest30");
    EXPECT_EQ(app.Text("txtPprTitle"), u"PPD average"_s);
    EXPECT_EQ(app.Count("latest30StatsValue"), 30);
}

TEST_F(PlayData, TodaysBarsStandOnTheBorderlineAndShowTheirValue)
{
    ArriveHome();
    // Three games against a borderline of 50 from the day before. They stand in the chart in the
    // order given here, while the labels count down from 3.
    sandbox.AnswerData(u"GetZeroOneActivity"_s, Json::parse(R"({"get_zero_one_activity": {
        "playedGamesStatsList": [{"ppr80": 40, "ppd100": 13}, {"ppr80": 55, "ppd100": 18}, {"ppr80": 60, "ppd100": 20}],
        "statsOfPreviousDay": {"ppr80": 50, "ppd100": 17}}})"));
    ToHub();
    app.Tap("button01");
    EXPECT_EQ(app.Text("txtAverage"), u"50.00"_s);
    ASSERT_EQ(app.Count("chartBar"), 3);
    EXPECT_EQ(app.Text("chartBar[0]"), u"3"_s);
    EXPECT_EQ(app.Text("chartBar[2]"), u"1"_s);
    const auto barHeight = [&](int bar) {
        return app.Item(u"chartBar[%1]"_s.arg(bar)).property("barHeight").toReal();
    };
    // Heights follow the distance from the borderline: 40, 55 and 60 are 10, 5 and 10 away. The
    // farthest gets 65, so 55 gets 5 / 10 x 65 = 32.5. The height has no sign; the pop-up's place
    // below tells up from down.
    EXPECT_EQ(barHeight(0), 65) << "40 is the farthest below.";
    EXPECT_NEAR(barHeight(1), 32.5, 0.01);
    EXPECT_EQ(barHeight(2), 65);

    app.Tap("chartBar[1]");
    EXPECT_EQ(app.Text("statsPop"), u"55.00"_s);
    // Scene y grows downwards, so a smaller y is higher on screen.
    EXPECT_LT(app.Item("statsPop").mapToScene({}).y(), app.Item("baseline").mapToScene({}).y())
        << "Above an up bar.";
    app.Tap("chartBar[0]");
    EXPECT_EQ(app.Text("statsPop"), u"40.00"_s);
    EXPECT_GT(app.Item("statsPop").mapToScene({}).y(), app.Item("baseline").mapToScene({}).y());
}

TEST_F(PlayData, ChartsShowNothingOfAFormerPlayer)
{
    ArriveHome();
    ToHub();
    app.Tap("button01");
    app.Tap("btnLatest30");
    EXPECT_EQ(app.Count("latest30StatsValue"), 30);
    app.Tap("buttonBack");

    ArriveHome(DemoAccount, Rookie);
    // Set after the switch and before the chart opens, so the rookie's own request takes the fault
    // and nothing new can cover up old figures.
    sandbox.Fail(u"GetZeroOneLatest30GamesStats"_s, u"RDBError"_s);
    ToHub();
    app.Tap("button01");
    app.Tap("btnLatest30");
    EXPECT_FALSE(app.DismissMessage().isEmpty());
    EXPECT_EQ(app.Count("latest30StatsValue"), 0);
    EXPECT_TRUE(app.IsShown("failedState"));
    EXPECT_FALSE(app.IsShown("lineChart"));
    EXPECT_EQ(app.Text("txtStatsAverage"), QString()) << "No average of the former player.";
}

TEST_F(PlayData, TodayAfterALaterOpeningFailsSaysSoAndRetries)
{
    ArriveHome();
    ToHub();
    struct Failure
    {
        const char* Name;
        std::function<void(const QString& operation)> Cause;
    };
    // Three ways to lose an answer: an error from the server, an answer held until the app gives
    // up, and JSON cut off in the middle. Each takes the operation, so the loop can apply them to
    // both screens.
    const std::vector<Failure> failures{
        {"server error", [&](const QString& operation) { sandbox.Fail(operation, u"RDBError"_s); }},
        {"time-out", [&](const QString& operation) { sandbox.Hold(operation); }},
        {"malformed answer", [&](const QString& operation) { sandbox.Answer(operation, "{\"data\": [1, "); }},
    };
    for (const auto& [button, operation] : {std::pair{"button01", u"GetZeroOneActivity"_s},
                                            std::pair{"buttonStandardCR", u"GetCricketActivity"_s}}) {
        for (const auto& [name, cause] : failures) {
            // A good opening comes first, so bars of that load would show if the failed one kept
            // them.
            app.Tap(button);
            ASSERT_GT(app.Count("chartBar"), 0) << operation;
            app.Tap("buttonBack");

            cause(operation);
            // A held request does not end by itself, so the driver must not wait for it; the
            // message is what shows that the app gave up.
            app.SetWaitsForRequests(false);
            app.Tap(button);
            EXPECT_FALSE(app.DismissMessage().isEmpty()) << operation << ", " << name;
            app.SetWaitsForRequests(true);
            // Lets go of a held request before the retry, which has to be answered.
            sandbox.Release();
            EXPECT_TRUE(app.IsShown("activityChart/failedState")) << operation << ", " << name;
            EXPECT_EQ(app.Count("chartBar"), 0) << operation << ", " << name;
            EXPECT_FALSE(app.IsShown("txtAverage"))
                << operation << ", " << name << ": no borderline over a day that did not load";

            app.Tap("activityChart/failedState/buttonRetry");
            EXPECT_FALSE(app.IsShown("activityChart/failedState")) << operation << ", " << name;
            EXPECT_GT(app.Count("chartBar"), 0) << operation << ", " << name;
            EXPECT_FALSE(app.Text("txtAverage").isEmpty()) << operation << ", " << name;
            app.Tap("buttonBack");
        }
    }
}

TEST_F(PlayData, ALatest30ChartLeftWhileItRisesStandsAtItsFiguresThroughAFailedReopening)
{
    const auto figures = [&] {
        QStringList texts;
        for (int game = 0; game < app.Count("latest30StatsValue"); ++game) {
            texts.append(app.Text(u"latest30StatsValue[%1]"_s.arg(game)));
        }
        return texts;
    };
    // The first game stands at the right end.
    const auto drawn = [&] {
        QStringList points;
        // Entries run from left to right and the last is the first game, so prepending turns 3, 2,
        // 1 into 1, 2, 3 to match figures().
        for (const qreal entry : app.Item("lineChart").property("entries").value<QList<qreal>>()) {
            points.prepend(FormatFixed(entry, 2));
        }
        return points;
    };
    ArriveHome();
    ToHub();
    for (const auto& [button, operation] : {std::pair{"button01", u"GetZeroOneLatest30GamesStats"_s},
                                            std::pair{"buttonStandardCR", u"GetCRLatest30GamesStats"_s}}) {
        app.Tap(button);
        app.Tap("btnLatest30");
        const QStringList shown = figures();
        ASSERT_THAT(shown, SizeIs(30)) << operation;
        // Makes sure the line is still rising: if it already stood at its figures, leaving it
        // would not test the interrupted animation.
        ASSERT_NE(drawn(), shown) << operation << ": left while it rises";
        app.Tap("buttonBack");

        sandbox.Fail(operation, u"RDBError"_s);
        app.Tap("btnLatest30");
        EXPECT_FALSE(app.DismissMessage().isEmpty()) << operation;
        EXPECT_EQ(figures(), shown) << operation;
        EXPECT_EQ(drawn(), shown) << operation;
        app.Tap("buttonBack");
        app.Tap("buttonBack");
    }
}

TEST_F(PlayData, RookieSeesZerosAndNoGames)
{
    ArriveHome(DemoAccount, Rookie);
    ToHub();
    // With nothing won there is no highest award, yet the card still names one, with a count of 0.
    EXPECT_THAT(app.Texts("movieAward"), ElementsAre(u"Movie awards"_s, u"3 In the Black"_s, u"0"_s));
    EXPECT_THAT(app.Texts("hitAward"), ElementsAre(u"Hit awards"_s, u"Total Bull"_s, u"0"_s));
    EXPECT_EQ(Practice(0).at(2), u"0.00"_s);

    app.Tap("button01");
    EXPECT_EQ(app.Count("chartBar"), 0);
    EXPECT_TRUE(app.IsShown("activityChart/emptyState"));
    app.Tap("btnLatest30");
    EXPECT_TRUE(app.IsShown("PanelChart01/lineChart"));
    EXPECT_FALSE(app.IsShown("PanelChart01/emptyState"));
    // Thirty zeros count as data here: the chart is drawn rather than replaced by the empty
    // notice, unlike today's chart above.
    ASSERT_EQ(app.Count("latest30StatsValue"), 30);
    for (int game = 0; game < 30; ++game) {
        EXPECT_EQ(app.Text(u"latest30StatsValue[%1]"_s.arg(game)), u"0.00"_s) << game;
    }
    EXPECT_EQ(app.Text("txtStatsAverage"), u"0.00"_s);
    app.Tap("buttonBack");
    app.Tap("buttonBack");
    app.Tap("buttonOverAll");
    // Both charts draw their 30 points at 0, as for anyone who played fewer than 30 games.
    for (const auto& [chart, average] : {std::pair{u"zeroOneChart"_s, u"Average PPR 0.00"_s},
                                         std::pair{u"cricketChart"_s, u"Average MPR 0.00"_s}}) {
        EXPECT_FALSE(app.IsShown(chart + u"/emptyState"_s)) << chart;
        ASSERT_TRUE(app.IsShown(chart + u"/lineChart"_s)) << chart;
        // Parentheses make a list of 30 zeros; braces would make one of the two numbers 30 and 0.
        EXPECT_EQ(app.Item(chart + u"/lineChart"_s).property("entries").value<QList<qreal>>(),
                  QList<qreal>(30, 0))
            << chart;
        EXPECT_EQ(app.Text(chart + u"/txtAverage"_s), average) << chart;
    }
}

TEST_F(PlayData, EachScreenShowsOneLoadingLookWhileItLoads)
{
    const auto loadsUnderOneSpinner = [&](const QString& operation, const char* button) {
        // Taken before the tap, so the wait ends on this opening's own request and not on an
        // earlier one.
        const int before = sandbox.CountReceived(operation);
        sandbox.Hold(operation, 1);
        app.SetWaitsForRequests(false);
        app.Tap(button);
        app.WaitUntil([&] { return sandbox.CountReceived(operation) > before; });
        EXPECT_TRUE(app.IsShown("PanelLoadingModal/spinner")) << operation;
        EXPECT_EQ(app.Count("loadingState"), 0) << operation << ": the screen's own spinner as well";
        // The answer goes out before waiting is switched on again, and Settle lets the screen
        // finish before the caller taps on. The helper leaves the screen open; the caller goes
        // back.
        sandbox.Release(operation);
        app.SetWaitsForRequests(true);
        app.Settle();
    };
    // A newcomer's screens load from nothing on show, where a screen might add a spinner of its own.
    ArriveHome(DemoAccount, Rookie);
    ToHub();
    loadsUnderOneSpinner(u"GetZeroOneActivity"_s, "button01");
    loadsUnderOneSpinner(u"GetZeroOneLatest30GamesStats"_s, "btnLatest30");
    app.Tap("buttonBack");
    loadsUnderOneSpinner(u"GetZeroOneAnalysisResult"_s, "btnAnalysis");
    app.Tap("buttonBack");
    app.Tap("buttonBack");

    loadsUnderOneSpinner(u"GetCricketActivity"_s, "buttonStandardCR");
    loadsUnderOneSpinner(u"GetCRLatest30GamesStats"_s, "btnLatest30");
    app.Tap("buttonBack");
    loadsUnderOneSpinner(u"GetCricketAnalysisResult"_s, "btnAnalysis");
    app.Tap("buttonBack");
    app.Tap("buttonBack");

    loadsUnderOneSpinner(u"GetOverAllLatest30GamesStats"_s, "buttonOverAll");
    app.Tap("buttonBack");
    loadsUnderOneSpinner(u"GetPlayDataAwards"_s, "btnAwards");
}

TEST_F(PlayData, AFailedLoadSaysSoAndKeepsWhatIsOnShow)
{
    ArriveHome();
    // Each fault waits for its own operation: the summary's is spent on opening the hub, the other
    // two on button01 and btnAwards much further down.
    for (const QString& operation : {Summary, u"GetZeroOneActivity"_s, u"GetPlayDataAwards"_s}) {
        sandbox.Fail(operation, u"RDBError"_s);
    }
    app.Tap("playDataButton");
    EXPECT_FALSE(app.DismissMessage().isEmpty());
    // The awards' card says so in place of headings over nothing.
    EXPECT_TRUE(app.IsShown("failedState"));
    EXPECT_FALSE(app.IsShown("movieAward"));
    EXPECT_FALSE(app.IsEnabled("practice[0]"));
    // The notice itself can be tapped to retry, and this second request succeeds.
    app.Tap("failedState");
    EXPECT_TRUE(app.IsEnabled("practice[0]"));
    EXPECT_TRUE(app.IsShown("movieAward"));
    const QString award = app.Text("movieAward");

    // This time figures are already on show, so the failure is only reported and must not clear
    // them.
    sandbox.Fail(Summary, u"RDBError"_s);
    app.Drag("rank", {0, 400});
    EXPECT_FALSE(app.DismissMessage().isEmpty());
    EXPECT_EQ(app.Text("movieAward"), award) << "A failed reload keeps what was on show.";
    EXPECT_FALSE(app.IsShown("failedState"));

    app.Tap("button01");
    EXPECT_FALSE(app.DismissMessage().isEmpty());
    EXPECT_TRUE(app.IsShown("activityChart/failedState"));
    app.Tap("buttonBack");
    app.Tap("btnAwards");
    EXPECT_FALSE(app.DismissMessage().isEmpty());
    EXPECT_FALSE(app.IsShown("PanelLoadingModal"));
    app.Tap("buttonBack");

    struct Screen
    {
        const char* Button;
        const char* Operation;
    };
    for (const auto& [button, operation] : {Screen{"buttonStandardCR", "GetCricketActivity"},
                                            Screen{"buttonOverAll", "GetOverAllLatest30GamesStats"}}) {
        // Set anew for each screen, since a fault here lasts for one request.
        sandbox.Fail(QString::fromLatin1(operation), u"RDBError"_s);
        app.Tap(button);
        EXPECT_FALSE(app.DismissMessage().isEmpty()) << operation;
        EXPECT_FALSE(app.IsShown("PanelLoadingModal")) << operation;
        EXPECT_TRUE(app.IsShown("failedState")) << operation;
        app.Tap("buttonBack");
    }
}

} // namespace
} // namespace kemu::test
