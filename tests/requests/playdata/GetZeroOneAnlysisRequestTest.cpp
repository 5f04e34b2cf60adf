/*
 * Checks the analysis of 01 games from the variables sent to the figures read back. Ask fetches
 * with one fixed set of rules, and Analyze first plants a hand-written result for Ask to receive.
 * The tests then follow single figures through summing, scaling, rounding and sorting. The bull
 * option matters twice: it is sent with the request, and it decides which of the two event groups
 * in the analysis is filled.
 */
#include "requests/playdata/GetZeroOneAnlysisRequest.h"

#include "PlayDataTesting.h"
#include "application/Errors.h"

#include <gmock/gmock.h>

namespace kemu::test {
namespace {

using namespace domain;
using requests::GetZeroOneAnlysisRequest;

class ZeroOneAnalysisRequest : public PlayData
{
protected:
    // The in and out rules and the 30 games are fixed here, so a test that needs others calls
    // Fetch itself.
    static ZeroOneAnalysis Ask(GameCode game, int playerId, GameOption bull = GameOption::FatBull)
    {
        return Fetch<GetZeroOneAnlysisRequest>(game, playerId, InOption::OpenIn, OutOption::DoubleOut, bull,
                                               30);
    }

    /// Members that `result` leaves out are null or 0.
    ZeroOneAnalysis Analyze(const Json& result, GameOption bull = GameOption::FatBull) const
    {
        // The result is planted before Ask runs, and it may be null, which is how the missing
        // result is tested.
        sandbox.AnswerData({}, {{"get_zero_one_analysis_result", result}});
        return Ask(GameCode::_501, 1, bull);
    }
};

TEST_F(ZeroOneAnalysisRequest, SendsTheRulesByTheirServerNames)
{
    // OpenIn goes out as "None", while the other conditions keep their own names. The start score
    // is the game's number after a Z.
    const auto analysis = Ask(GameCode::_501, RivalAccount.MainPlayer155);
    EXPECT_EQ(Sent(),
              R"({"input":{"playerId":6,"option":{"startScore":"Z501","maxRound":null,"separatedBull":false,)"
              R"("inCondition":"None","outCondition":"DoubleOut"},"playsCountToBeAnalyzed":30}})");
    EXPECT_EQ(analysis.PlayerId, 6);
    EXPECT_GT(analysis.BestPPR80stats, analysis.PPR80stats);
    EXPECT_GT(analysis.GameEventsForFatBull.CheckOutSuccessCount, 20);
    EXPECT_EQ(analysis.Highest15MissHitSegments.at(0).Segment, Segment::BullOut());

    const auto separate = Fetch<GetZeroOneAnlysisRequest>(GameCode::_1101, 1, InOption::DoubleIn,
                                                          OutOption::MasterOut, GameOption::SeparateBull, 10);
    EXPECT_EQ(Sent(),
              R"({"input":{"playerId":1,"option":{"startScore":"Z1101","maxRound":null,"separatedBull":true,)"
              R"("inCondition":"DoubleIn","outCondition":"MasterOut"},"playsCountToBeAnalyzed":10}})");
    EXPECT_GT(separate.GameEventsForSeparateBull.T20HitRate, 0);
}

TEST_F(ZeroOneAnalysisRequest, APlayerWhoNeverPlayedHasZerosInBoardOrder)
{
    const auto analysis = Ask(GameCode::_301, PlayerWhoNeverPlayed);
    // With no games, the trend equals a default-constructed one and the check-out rate is 0
    // although there were no tries to divide by.
    EXPECT_EQ(analysis.CurrentTrendData, ZeroOneTrendData());
    EXPECT_EQ(analysis.GameEventsForFatBull.CheckOutSuccessRate, 0);
    // With each rate at 0 the sort has nothing to go by, so the segments must keep the board order
    // they started in.
    EXPECT_TRUE(std::ranges::equal(analysis.Highest15MissHitSegments,
                                   Segment::AllSegmentsWithOutMissOutChange(), {},
                                   &HitRatePerSegment::Segment));
    EXPECT_THAT(analysis.Highest15MissHitSegments,
                testing::Each(testing::Field(&HitRatePerSegment::HitRate, 0)));
}

TEST_F(ZeroOneAnalysisRequest, TheCheckOutRateIsDividedInSinglePrecisionAndRoundedToWholePercent)
{
    // In double precision, 21 of 40 would give 53.
    for (const auto [successes, tries, rate] : {std::array{1, 8, 13}, {3, 7, 43}, {2, 3, 67}, {21, 40, 52}}) {
        // The tries are split over two scores, so the total has to be summed: for 8 tries, 7 at a
        // score of 2 and 1 at 50. One success in 8 is exactly 12.5 percent and must give 13, so a
        // half goes up and not to the even number. In single precision 21 / 40 is about
        // 0.52499998, which falls just short of the half and gives 52.
        const auto events = Analyze({{"checkout2TryCountTotal", tries - 1},
                                     {"checkout50TryCountTotal", 1},
                                     {"checkout2SuccessCount", successes}})
                                .GameEventsForFatBull;
        EXPECT_EQ(events.CheckOutTryCount, tries);
        EXPECT_EQ(events.CheckOutSuccessRate, rate) << successes << " of " << tries;
    }

    // Two counts of the largest int would overflow when added; the total stops at that largest
    // value instead.
    constexpr int most = std::numeric_limits<int>::max();
    EXPECT_EQ(Analyze({{"checkout2TryCountTotal", most}, {"checkout4TryCountTotal", most}})
                  .GameEventsForFatBull.CheckOutTryCount,
              most);
}

TEST_F(ZeroOneAnalysisRequest, EachCheckOutBelongsToTheDoubleThatFinishesIt)
{
    Json result;
    // Scores of 42, 44, 46 and 48 are filled in too, although no double finishes them. The 21
    // entries expected below are the 20 doubles and the inner bull.
    for (int score = 2; score <= 50; score += 2) {
        const std::string name = "checkout" + std::to_string(score);
        result[name + "TryCountTotal"] = score;
        result[name + "SuccessCount"] = score / 2;
        result[name + "SuccessRate"] = score / 64.0;
    }

    const auto checkOuts = Analyze(result).CheckOutTryCountSegments;
    ASSERT_EQ(checkOuts.size(), 21U);
    EXPECT_EQ(checkOuts.back().Segment, Segment::BullIn());
    // Tries equal the score, so a check-out credited to the wrong double shows at once. For double
    // 20 that means 40 tries, 20 successes and a rate of 40 / 64 = 0.625, or 62.5 percent.
    // Dividing by 64 is exact in binary, so the comparisons need no tolerance.
    for (const auto& checkOut : checkOuts) {
        EXPECT_EQ(checkOut.TryCount, checkOut.Segment.BasicScore());
        EXPECT_EQ(checkOut.SuccessCount * 2, checkOut.TryCount);
        EXPECT_EQ(checkOut.SuccessRate * 64, checkOut.TryCount * 100) << "In percent.";
    }
}

TEST_F(ZeroOneAnalysisRequest, HitRatesAreSortedAfterRounding)
{
    // 6.34 and 6.25 percent both round to 6.3, and the tie leaves double 3 ahead of the inner bull
    // as on the board. Sorted before rounding, the bull would come first. In the same way 0.04
    // percent becomes 0, so the single 7 loses fourth place to the first segment of the board.
    const auto rates = Analyze({{"hitInnerBullRateAverage", 0.0634},
                                {"hitDouble3RateAverage", 0.0625},
                                {"hitTriple19RateAverage", 0.25},
                                {"hitOuterSingle7RateAverage", 0.0004}})
                           .Highest15MissHitSegments;

    std::vector<std::pair<SegmentCode, float>> highest;
    for (const auto& [segment, rate] : std::span(rates).first(4))
        highest.emplace_back(segment.Code, rate);
    using testing::Pair;
    EXPECT_THAT(highest,
                testing::ElementsAre(Pair(SegmentCode::T19, 25), Pair(SegmentCode::D3, 6.3F),
                                     Pair(SegmentCode::DBull_In, 6.3F), Pair(SegmentCode::S1_In, 0)));
}

TEST_F(ZeroOneAnalysisRequest, NullTreble20AndBullRatesCountAsZero)
{
    const Json result = {{"hitTriple20RateAverage", nullptr},
                         {"hitOuterBullRateAverage", nullptr},
                         {"hitInnerBullRateAverage", nullptr},
                         {"hitTriple19RateAverage", 0.25}};

    const auto fat = Analyze(result, GameOption::FatBull);
    EXPECT_EQ(fat.GameEventsForFatBull.SBullHitRate, 0);
    EXPECT_EQ(fat.GameEventsForFatBull.DBullHitRate, 0);
    EXPECT_EQ(Analyze(result, GameOption::SeparateBull).GameEventsForSeparateBull.T20HitRate, 0);

    const auto& rates = fat.Highest15MissHitSegments;
    // The 82 segments are 20 numbers in four rings and the two bulls.
    ASSERT_EQ(rates.size(), 82U);
    EXPECT_EQ(rates.front().Segment, Segment::Triple(19));
    // Found by segment, because a position in the list depends on how the rates were sorted.
    const auto rateOf = [&](const Segment& segment) {
        return std::ranges::find(rates, segment, &HitRatePerSegment::Segment)->HitRate;
    };
    EXPECT_EQ(rateOf(Segment::Triple(20)), 0);
    // The bulls close the board order, so among rates of 0 they stay at the very end, the outer
    // one first.
    EXPECT_EQ(rates.at(80).Segment, Segment::BullOut());
    EXPECT_EQ(rates.at(81).Segment, Segment::BullIn());
    EXPECT_EQ(rates.at(80).HitRate + rates.at(81).HitRate, 0);
}

TEST_F(ZeroOneAnalysisRequest, OnlyTheEventsOfTheChosenBullAreFilled)
{
    const Json result = {{"bullRateAverage", 0.25},
                         {"throwCountToFinishAverage", 4.5},
                         {"hatTrickRateAverage", 0.125},
                         {"ton80RoundCountAverage", 0.5},
                         {"highOffSuccessRate", 0.75}};

    const auto fat = Analyze(result, GameOption::FatBull);
    // BullRate keeps the fraction as sent, while the event rates below become percentages.
    // Finishing takes 4.5 darts on average, and at three darts a round that is 1.5 rounds.
    EXPECT_EQ(fat.BullRate, 0.25);
    EXPECT_EQ(fat.CurrentTrendData, (ZeroOneTrendData{.FinishRound = 1.5, .FinishDarts = 4.5}));
    EXPECT_EQ(fat.GameEventsForFatBull.HatTrickRate, 12.5);
    EXPECT_EQ(fat.GameEventsForSeparateBull.HighOffSuccessRate, 0);

    const auto separate = Analyze(result, GameOption::SeparateBull);
    EXPECT_EQ(separate.GameEventsForSeparateBull.Ton80CountAverage, 0.5);
    // The same answer gives 75 here and 0 in the group for the other bull, so a reader must pick
    // the group that matches the option requested.
    EXPECT_EQ(separate.GameEventsForSeparateBull.HighOffSuccessRate, 75);
    EXPECT_EQ(separate.GameEventsForFatBull.HighOffSuccessRate, 0);
}

TEST_F(ZeroOneAnalysisRequest, NeedsAResultAndA01Game)
{
    EXPECT_THROW(Analyze(nullptr), application::SystemError);
    EXPECT_THROW(Ask(GameCode::CountUp, 1), application::SystemError);
    // The latest variables hold Z301 although the game was CountUp. The request therefore goes out
    // with that start score, and the error reaches the caller afterwards.
    EXPECT_THAT(Sent(), testing::HasSubstr("Z301"));
}

} // namespace
} // namespace kemu::test
