/*
 * Checks the analyses of the practice games, which share one pattern: the request asks the server
 * for 30 games, and the count given by the caller is merely carried into the response. Real
 * answers show that figures arrive in plausible ranges, and planted ones pin which member feeds
 * which figure, what is scaled and how lists are ordered or cut. Requests that take no player id
 * work on the current player, so the test of a newcomer switches players first.
 */
#include "requests/playdata/PracticeAnalysisRequests.h"

#include "PlayDataTesting.h"
#include "application/Errors.h"
#include "requests/playdata/CountUpAnalysisRequests.h"
#include "requests/playdata/TargetAnalysisRequests.h"

#include <gmock/gmock.h>

namespace kemu::test {
namespace {

using namespace requests;
using domain::SegmentCode;
using domain::SegmentRate;
using testing::Each;
using testing::Gt;
using testing::HasSubstr;

using PracticeAnalyses = PlayData;

TEST_F(PracticeAnalyses, AlwaysAskFor30GamesAndCarryTheGivenCount)
{
    const auto countUp = Fetch<GetCountUpAnalysisResult>(10, true);
    EXPECT_EQ(
        Sent(),
        R"({"inputAnalysis":{"playerId":1,"option":{"separatedBull":true},"playsCountToBeAnalyzed":30},)"
        R"("inputScore":{"playerId":1,"separatedBull":true}})");
    // The count is the 10 passed in, although the variables above ask for 30.
    EXPECT_EQ(countUp.GameCount, 10);
    EXPECT_GT(countUp.Triple20Rate, 1);
    EXPECT_THAT(countUp.PlayResultScoreList, Each(Gt(200)));

    EXPECT_GT(Fetch<GetCRCountUpAnalysisResult>(10).MarkAvgBull, 0);
    EXPECT_GT(Fetch<GetDeltaShootAnalysisResult>(10).KeepRateDBull, 1);
    EXPECT_GT(Fetch<GetHalfItAnalysisResult>(10).KeepRateTripleRing, 1);
    EXPECT_EQ(Sent(), R"({"input":{"playerId":1,"playsCountToBeAnalyzed":30}})");

    // Rotation mode 2 is sent by its name, Open.
    EXPECT_THAT(Fetch<GetRotationAnalysisResult>(10, 2, false).SuccessRateList, Each(Gt(1)));
    EXPECT_EQ(
        Sent(),
        R"({"input":{"playerId":1,"option":{"mode":"Open","clockwise":false},"playsCountToBeAnalyzed":30}})");
}

TEST_F(PracticeAnalyses, TargetGamesTakeEachModesFiguresFromItsOwnAnalysis)
{
    // Takes either target game, as the two responses name these figures alike. Finding no
    // neighbours where the first is greater or equal means the averages rise strictly from 1.0, so
    // figures swapped between two modes would be noticed. A streak in the 5-hit mode cannot pass 5
    // hits, while the 100-hit mode must show a longer one.
    const auto check = [](const auto& analysis) {
        const std::array rounds{1.0,
                                analysis.RoundAvg5Hit,
                                analysis.RoundAvg10Hit,
                                analysis.RoundAvg30Hit,
                                analysis.RoundAvg50Hit,
                                analysis.RoundAvg100Hit};
        EXPECT_EQ(std::ranges::adjacent_find(rounds, std::greater_equal()), rounds.end());
        EXPECT_LE(analysis.ConsecutiveHitsAvg5Hit, 5);
        EXPECT_GT(analysis.ConsecutiveHitsAvg100Hit, 5);
    };
    const auto twenty = Fetch<GetTarget20AnalysisResult>(30);
    const auto bull = Fetch<GetTargetBullAnalysisResult>(30);

    check(twenty);
    check(bull);
    // The two single rates must agree with the entries for the same segments in the full list.
    EXPECT_THAT(twenty.MissMainTargetRateList,
                testing::IsSupersetOf({SegmentRate{SegmentCode::S20_In, twenty.RateInterSingle},
                                       SegmentRate{SegmentCode::S20_Out, twenty.RateOuterSingle}}));
    EXPECT_EQ(bull.GetMissMainTargetTopSix().at(0).Code, SegmentCode::SBull_Out);
    // An answer that has the 5-hit analysis but lacks the other modes is refused rather than
    // filled with zeros.
    EXPECT_THROW(FetchAnswered<GetTargetBullAnalysisResult>(R"({"hit5": {}, "rate": {}})", 30),
                 application::SystemError);
}

TEST_F(PracticeAnalyses, APlayerWhoNeverPlayedHasZerosAndEmptySlots)
{
    SwitchToNewcomer();
    const auto countUp = Fetch<GetCountUpAnalysisResult>(30, false);
    EXPECT_EQ(countUp.BullRate, 0);
    // An unused score slot holds -1, so it can be told from a game that scored 0.
    EXPECT_EQ(countUp.PlayResultScoreList, std::vector(30, -1));
    EXPECT_EQ(Fetch<GetCRCountUpAnalysisResult>(30).Mpr100Rate, 0);
    EXPECT_EQ(Fetch<GetDeltaShootAnalysisResult>(30).NoBust, 0);
    EXPECT_EQ(Fetch<GetHalfItAnalysisResult>(30).NoHalf, 0);
    EXPECT_EQ(Fetch<GetRotationAnalysisResult>(30, 0, true).SuccessRateList, std::vector(21, 0.0));
    EXPECT_EQ(Fetch<GetTarget20AnalysisResult>(30).RoundAvg100Hit, 0);
    // The list keeps its 82 segments for a player who never hit one.
    EXPECT_EQ(Fetch<GetTargetBullAnalysisResult>(30).MissMainTargetRateList.size(), 82U);
}

TEST_F(PracticeAnalyses, SegmentsAreListedRingByRingEachWithItsOwnRate)
{
    Json result = {{"hitInnerBullRateAverage", 0.5}, {"hitOuterBullRateAverage", nullptr}};
    domain::SegmentRates expected;
    int firstCode = 1;
    for (const std::string ring : {"InnerSingle", "OuterSingle", "Double", "Triple"}) {
        // Codes go number by number with four rings each, while the list goes ring by ring. Double
        // 3 is 3 + 2 * 4 = 11 and triple 20 is 4 + 19 * 4 = 80. Using the code as the rate makes a
        // swapped pair visible: triple 20 has 80 / 128, which is 62.5 percent.
        for (int number = 1, code = firstCode++; number <= 20; ++number, code += 4) {
            result["hit" + ring + std::to_string(number) + "RateAverage"] = code / 128.0;
            expected.push_back({static_cast<SegmentCode>(code), code * 100 / 128.0});
        }
    }
    // After the rings comes the inner bull and then the outer one, whose null rate counts as 0.
    expected.insert(expected.end(), {{SegmentCode::DBull_In, 50}, {SegmentCode::SBull_Out, 0}});

    // Of the 45 scores sent, 30 are kept.
    sandbox.AnswerData({}, {{"analysisResult", result}, {"scoreList", std::vector(45, 500)}});
    const auto analysis = Fetch<GetCountUpAnalysisResult>(30, false);
    EXPECT_EQ(analysis.HitRateDic, expected);
    EXPECT_EQ(analysis.PlayResultScoreList, std::vector(30, 500));
}

TEST_F(PracticeAnalyses, RatesAreScaledAndAveragesAreNot)
{
    const auto cricket = FetchAnswered<GetCRCountUpAnalysisResult>(R"({"get_cricket_count_up_analysis_result":
        {"mpr100Average": 2.35, "tripleRateAverage": 0.25, "target17MarkCountAverage": 3.5}})",
                                                                   30);
    // The average 2.35 and the mark count 3.5 pass unchanged, while the triple rate of 0.25
    // becomes 25, although Mpr100Rate is called a rate too.
    EXPECT_THAT((std::array{cricket.Mpr100Rate, cricket.TripleRate, cricket.MarkAvg17}),
                testing::ElementsAre(2.35, 25, 3.5));

    const auto delta = FetchAnswered<GetDeltaShootAnalysisResult>(R"({"get_delta_shoot_analysis_result":
        {"target10BustRate": 0.25, "bothRingKeepRate": 0.5, "innerBullKeepRate": 0.125}})",
                                                                  30);
    // KeepRateBull is 0 because the answer leaves its member out; the inner bull's rate must not
    // stand in for it.
    EXPECT_THAT(
        (std::array{delta.HalfRate10, delta.KeepRateDoubleTriple, delta.KeepRateDBull, delta.KeepRateBull}),
        testing::ElementsAre(25, 50, 12.5, 0));
}

TEST_F(PracticeAnalyses, ARotationModeIsSentByNameOrElseAsItsNumber)
{
    // Numbers without a name, 5 and -1 here, are not refused: they go out as text in the same
    // member. The planted empty result lets the fetch finish, so the check rests on the variables
    // alone.
    for (const auto& [id, sent] : {std::pair{0, "OnlyDouble"}, {1, "OnlyTriple"}, {5, "5"}, {-1, "-1"}}) {
        FetchAnswered<GetRotationAnalysisResult>(R"({"get_rotation_analysis_result": {}})", 30, id, true);
        EXPECT_THAT(Sent(), HasSubstr(R"({"mode":")" + std::string(sent) + R"(","clockwise":true})"));
    }
}

} // namespace
} // namespace kemu::test
