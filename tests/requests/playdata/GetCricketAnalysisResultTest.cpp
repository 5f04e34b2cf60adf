/*
 * Checks how the two cricket results in one answer, for the last 10 and the last 30 games, become
 * a single analysis. The first test asks the sandbox about its own players and pins the variables
 * sent. The others pass hand-written figures to Analyze, which wraps them into an answer and
 * fetches it. A figure left out reads as 0, so a case names just those it needs, and many values
 * sit on a limit or right beside it to fix which side the limit belongs to.
 */
#include "requests/playdata/GetCricketAnalysisResult.h"

#include "PlayDataTesting.h"
#include "application/Errors.h"

#include <gmock/gmock.h>

namespace kemu::test {
namespace {

using domain::StatsType;
using requests::GetCricketAnalysisResult;
using testing::ElementsAre;

class CricketAnalysisRequest : public PlayData
{
protected:
    /// `last30` and `last10` are the members of the two results; the others are 0.
    domain::CricketAnalysis Analyze(const std::string& last30, const std::string& last10 = {},
                                    StatsType scale = StatsType::Use80) const
    {
        // Both result objects are written even when empty, because an answer without the last-10
        // object makes the request throw. Mind the order: the parameters start with the last 30
        // games, the JSON with the last 10.
        const std::string data =
            R"({"analysisResultLast10": {)" + last10 + R"(}, "analysisResultLast30": {)" + last30 + "}}";
        return FetchAnswered<GetCricketAnalysisResult>(data.c_str(), 1, scale);
    }
};

TEST_F(CricketAnalysisRequest, ReadsAnyPlayersGames)
{
    const auto mika = Fetch<GetCricketAnalysisResult>(RivalAccount.MainPlayer155, StatsType::Use80);
    EXPECT_EQ(Sent(), R"({"inputAnalysisLast10":{"playerId":6,"playsCountToBeAnalyzed":10},)"
                      R"("inputAnalysisLast30":{"playerId":6,"playsCountToBeAnalyzed":30}})");
    EXPECT_NEAR(mika.Average80, OnRecord(RivalAccount.MainPlayer155, "mpr"), 0.01);
    EXPECT_THAT(mika.OpenAreaAvgTimesList, testing::Each(testing::Ge(1)));
    EXPECT_LT(mika.NoMarkRate, 20);

    // GameCount is 30 even for a player without games, so it tells the size of the window and not
    // how many games were played. Zero figures fit none of the special play types and end at
    // STANDARD.
    const auto newcomer = Fetch<GetCricketAnalysisResult>(PlayerWhoNeverPlayed, StatsType::Use100);
    EXPECT_EQ(newcomer.GameCount, 30);
    EXPECT_EQ(newcomer.Average100, 0);
    EXPECT_EQ(newcomer.PlayType, u"STANDARD"_s);
}

TEST_F(CricketAnalysisRequest, ThePlayTypeIsTheFirstThatFits)
{
    // Three areas at the limit are one short. A fourth opened at 0.5 or closed at 0.3 completes
    // the set, while 0.49 or 0.29 does not.
    const std::string threeOpened = R"("opened20Rate": 0.5, "opened17Rate": 0.5, "openedBullRate": 0.5, )";
    const std::string threeClosed =
        R"("closed19BeforeOpponentScoredRate": 0.3, "closed16BeforeOpponentScoredRate": 0.3,
                                       "closedBullBeforeOpponentScoredRate": 0.3, )";
    const std::string fourClosed = threeClosed + R"("closed15BeforeOpponentScoredRate": 0.3, )";
    // The order of the rows is the order of precedence. The first row also has the comeback rate
    // of a HUNTER, yet control at 0.3 wins; the second lowers control to 0.29 and HUNTER gets its
    // turn. A winRoundAverage of 7 makes a SPEED STAR and 7.01 does not, but neither does the 0 of
    // the rows that leave it out.
    const std::vector<std::pair<std::string, QString>> cases{
        {R"("havingControlRate": 0.3, "comebackRate": 0.25)", u"GAME RULER"_s},
        {R"("havingControlRate": 0.29, "comebackRate": 0.25, "winRoundAverage": 7)", u"HUNTER"_s},
        {R"("comebackRate": 0.24, "winRoundAverage": 7, "mark5RateAverage": 0.5)", u"SPEED STAR"_s},
        {R"("winRoundAverage": 7.01, "mark9RateAverage": 0.1, "mark8RateAverage": 0.1, "mark7RateAverage": 0.1,
            "mark6RateAverage": 0.1, "mark5RateAverage": 0.1, "shootRateAverage": 0.7)",
         u"MARK KING"_s},
        {R"("mark5RateAverage": 0.49, "mark4RateAverage": 0.5, "shootRateAverage": 0.7, "keepRateAverage": 0.65)",
         u"SNIPER"_s},
        {threeOpened + R"("opened15Rate": 0.5, "shootRateAverage": 0.69, "keepRateAverage": 0.65)",
         u"SHOOTER"_s},
        {threeOpened + fourClosed + R"("opened15Rate": 0.5, "keepRateAverage": 0.64)", u"AGGRESSIVE"_s},
        {threeOpened + fourClosed + R"("opened15Rate": 0.49)", u"DEFENSIVE"_s},
        {threeClosed + R"("closed15BeforeOpponentScoredRate": 0.29)", u"STANDARD"_s},
        // Added from the 5-mark rate up these reach 50; added from the 9-mark rate down, a shade less.
        {R"("mark9RateAverage": 0.289, "mark8RateAverage": 0.025, "mark7RateAverage": 0.142,
            "mark6RateAverage": 0.021, "mark5RateAverage": 0.023)",
         u"MARK KING"_s},
        // And the other way round.
        {R"("mark9RateAverage": 0.043, "mark8RateAverage": 0.01, "mark7RateAverage": 0.103,
            "mark6RateAverage": 0.271, "mark5RateAverage": 0.073)",
         u"STANDARD"_s},
    };
    for (const auto& [figures, playType] : cases)
        EXPECT_EQ(Analyze(figures).PlayType, playType) << figures;
}

TEST_F(CricketAnalysisRequest, RatesBecomePercentagesAndTheRoundsLeftHadNoMark)
{
    const auto analysis =
        Analyze(R"("mark9RateAverage": 0.125, "mark1RateAverage": 0.5, "firstRoundMarkCountAverage": 2.5,
        "opened19Rate": 0.25, "closedBullBeforeOpponentScoredRate": 0.75, "dartCountToGet3Marks15Average": 4.5)");
    // Nine marks in 12.5 percent of the rounds and one mark in 50 percent leave 100 - 62.5 = 37.5.
    EXPECT_EQ(analysis.NoMarkRate, 37.5);
    EXPECT_EQ(analysis.FirstRoundMark, 2.5);
    // In the three lists 19 stands second, 15 sixth and the bull last. Rates are multiplied by
    // 100, while dart counts such as 4.5 stay as they are.
    EXPECT_THAT(analysis.AttackRateList, ElementsAre(0, 25, 0, 0, 0, 0, 0));
    EXPECT_THAT(analysis.DefenceRateList, ElementsAre(0, 0, 0, 0, 0, 0, 75));
    EXPECT_THAT(analysis.OpenAreaAvgTimesList, ElementsAre(0, 0, 0, 0, 0, 4.5, 0));

    // The marked rounds add up to 101 percent here, and the remainder of -1 is raised to 0.
    EXPECT_EQ(Analyze(R"("mark3RateAverage": 0.6, "mark2RateAverage": 0.41)").NoMarkRate, 0);
    // The marked rounds are added from the 9-mark rate down: 49.99999999999999 here.
    EXPECT_GT(Analyze(R"("mark9RateAverage": 0.289, "mark8RateAverage": 0.025, "mark7RateAverage": 0.142,
                         "mark6RateAverage": 0.021, "mark5RateAverage": 0.023)")
                  .NoMarkRate,
              50);
}

TEST_F(CricketAnalysisRequest, IsUpOnlyWhenTheChosenScaleHasRisen)
{
    const std::string last30 = R"("mpr80Average": 2.5, "mpr100Average": 2.2)";
    const std::string last10 = R"("mpr80Average": 2.5, "mpr100Average": 2.3)";
    // Equal averages, 2.5 and 2.5, are no rise. The same answer is up on the other scale, where
    // 2.3 follows 2.2.
    EXPECT_FALSE(Analyze(last30, last10, StatsType::Use80).IsUp);
    EXPECT_TRUE(Analyze(last30, last10, StatsType::Use100).IsUp);
    EXPECT_THROW(
        FetchAnswered<GetCricketAnalysisResult>(R"({"analysisResultLast30": {}})", 1, StatsType::Use80),
        application::SystemError);
}

} // namespace
} // namespace kemu::test
