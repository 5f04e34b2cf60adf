/*
 * Tests the requests that make up their data instead of asking the server. The figures are random,
 * so the tests check relations that must hold for every draw: parts stay within their whole, the
 * detailed awards agree with the summary, and statistics stay within the range of their game.
 * Rules that chance could hide are checked over many draws, and the one delayed request is driven
 * by a test clock.
 */
#include "platform/Checked.h"
#include "requests/mock/ActivityMockRequests.h"
#include "requests/mock/GetComparisonDataMockRequest.h"
#include "requests/mock/GetZeroOneAnalysisMockRequest.h"
#include "requests/mock/LatestGameMockRequests.h"
#include "requests/mock/SummaryMockRequests.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

using namespace domain;
using namespace requests;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

/// Enough for a rule that is broken one time in ten to show.
constexpr int Draws = 100;

// Both ends are included.
auto Between(double min, double max)
{
    return AllOf(Ge(min), Le(max));
}

auto ZeroOneAnalysisOf(GameCode code)
{
    return std::make_shared<GetZeroOneAnalysisMockRequest>(code, 7, InOption::OpenIn, OutOption::DoubleOut,
                                                           GameOption::FatBull);
}

// The answer is due after 300 ms: at 299 it is still pending and one more millisecond completes
// it. The second request is stopped within that last millisecond, before its time is up, so
// awaiting it has to throw instead of delivering data.
TEST(MockRequests, TheZeroOneAnalysisTakesItsTimeAndCanBeCancelled)
{
    const auto analysis = ZeroOneAnalysisOf(GameCode::_301)->ExecuteAsync({});
    std::stop_source stop;
    const auto cancelled = ZeroOneAnalysisOf(GameCode::_501)->ExecuteAsync(stop.get_token());
    AdvanceClock(299ms);
    EXPECT_FALSE(analysis.IsDone());
    stop.request_stop();
    AdvanceClock(1ms);
    EXPECT_THAT(Await(analysis).Highest15MissHitSegments, SizeIs(82));
    EXPECT_THROW(Await(cancelled), OperationCanceled);
    // Nothing is executed here, so the game is already refused on construction.
    EXPECT_THROW(ZeroOneAnalysisOf(GameCode::StandardCR), NotSupported);
}

TEST(MockRequests, AComparisonKeepsItsRatesWithinTheirWholes)
{
    const PlayerPtr player = MakePlayer({.NickName = {u"Alex"_s}});
    // A rule broken one time in ten slips through 100 independent draws with a chance of 0.9 to
    // the power of 100, about 0.003%.
    for (int draw = 0; draw < Draws; ++draw) {
        const auto [left, right] = Fetch<GetComparisonDataMockRequest>(player, player);
        EXPECT_EQ(right.NickName, u"Alex"_s);
        EXPECT_LE(left.ZeroOneDBullRate, left.ZeroOneBullRate);
        // The extra 0.001 absorbs rounding from adding floating-point rates; the real limit is
        // 100, and 80 for the marks below.
        EXPECT_LE(*left.ZeroOneTon80Count + left.CricketWhiteHorseRate + left.Cricket3InABedRate, 100.001);
        EXPECT_LE(left.Cricket7MarkRate + left.Cricket6MarkRate + left.Cricket5MarkRate, 80.001);
    }
    // Both players are required; a null one is reported as an error and not as empty data.
    EXPECT_THROW(Fetch<GetComparisonDataMockRequest>(player, nullptr), MissingValue);
}

TEST(MockRequests, AwardsAgreeWithTheSummaryAndBullsAddUp)
{
    for (int draw = 0; draw < Draws; ++draw) {
        const PlayDataAnalysis hub = Fetch<GetPlayDataMockRequest>();
        // Entry 0 of the hit awards is the sum of entries 1 and 2, so the summary may not single
        // out one of those two parts.
        EXPECT_TRUE(hub.HitAwardId != 1 && hub.HitAwardId != 2);
        // The summary's picks are passed in so that the details can be built around them. The
        // chosen hit award then has to be the highest of the day, as the check on every entry
        // shows.
        const AwardsAnalysis awards = Fetch<GetAwardsAnalysisMockRequest>(
            hub.MovieAwardId, hub.MovieAwardCount, hub.HitAwardId, hub.HitAwardCount);
        EXPECT_EQ(At(awards.TodayMovieAwardsList, hub.MovieAwardId), hub.MovieAwardCount);
        EXPECT_EQ(At(awards.TodayHitAwardsList, hub.HitAwardId), hub.HitAwardCount);
        EXPECT_THAT(awards.TodayHitAwardsList, Each(Between(0, hub.HitAwardCount)));
        // Holds for today, the month and the total alike: with 3 and 4 in entries 1 and 2, entry 0
        // must be 7.
        for (const auto& hits :
             {awards.TodayHitAwardsList, awards.MonthHitAwardsList, awards.TotalHitAwardsList})
            EXPECT_EQ(hits.at(0), hits.at(1) + hits.at(2));
    }
}

TEST(MockRequests, ActivityFillsEveryDayWithFiguresOfItsGame)
{
    const MonthlyActivity month = Fetch<GetCricketMonthlyActivityMockRequest>(2028, 2);
    // 2028 is a leap year, so February has to run to the 29th.
    EXPECT_EQ(month.LastDay(), DateTime(2028, 2, 29));
    for (const DailyActivity& day : month.DailyActivities()) {
        EXPECT_THAT(day.PreviousDayStatsOf80, Between(0.3, 7));
        // Both scales describe the same games, so their lists have equal length, at most 28. A day
        // without games passes too.
        EXPECT_THAT(day.DayStatsOf80,
                    AllOf(SizeIs(Le(28U)), SizeIs(day.DayStatsOf100.size()), Each(Between(0.3, 7))));
    }
    EXPECT_THAT(Fetch<GetTodaysZeroOneActivityMockRequest>().PreviousDayStatsOf100, Between(10, 150));
    EXPECT_THAT(Fetch<GetZeroOnePortalMockRequest>().TodayPPR80List, SizeIs(Ge(15U)));
    // Three darts score at most three marks each in Cricket, so no average per round can exceed 9.
    EXPECT_THAT(Fetch<GetCricketPortalMockRequest>().TodayMPR80List, Each(Between(0, 9)));
    EXPECT_THAT(Fetch<GetOverallLatest30GamesStatsMockRequest>().AllMPR100(), Each(Between(0, 9)));
}

TEST(MockRequests, TheSharesOfAnAnalysisMakeAWhole)
{
    const CricketAnalysis cricket = Fetch<GetLatestGameAnalysisCricketMockRequest>(30);
    EXPECT_EQ(cricket.GameCount, 30);
    // The ten rates from nine marks down to none exclude each other and cover every round, so they
    // add up to 100.
    EXPECT_NEAR(cricket.Mark9Rate + cricket.Mark8Rate + cricket.Mark7Rate + cricket.Mark6Rate +
                    cricket.Mark5Rate + cricket.Mark4Rate + cricket.Mark3Rate + cricket.Mark2Rate +
                    cricket.Mark1Rate + cricket.NoMarkRate,
                100, 0.001);
    const HalfItAnalysis halfIt = Fetch<GetLatestGameAnalysisHalfItMockRequest>(30);
    EXPECT_DOUBLE_EQ(halfIt.KeepRateBull + halfIt.HalfRateBull, 100);
    const Target20Analysis twenty = Fetch<GetLatestGameAnalysisTarget20MockRequest>(30);
    // The two kinds of single are only part of the throws, so their sum is bounded but need not
    // reach 100.
    EXPECT_THAT(twenty.RateInterSingle + twenty.RateOuterSingle, Between(0, 100.001));
    EXPECT_THAT(Fetch<GetLatestGameAnalysisRotationMockRequest>(30, 0, true).SuccessRateList, SizeIs(21));
}

} // namespace
} // namespace kemu::test
