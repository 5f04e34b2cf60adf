/*
 * Checks the statistics built on dart results: calendar activity, 01 game targets and the rankings
 * of practice results. The inputs are small literals, so each expected figure can be worked out by
 * hand. The ranking tests share one idea: equal values take the same rank, the next lower value
 * takes the next number, and the result keeps a fixed position order.
 */
#include "domain/Exceptions.h"
#include "domain/analysis/Activity.h"
#include "domain/analysis/PracticeAnalyses.h"
#include "domain/analysis/ZeroOneAnalysis.h"
#include "domain/analysis/ZeroOneAnalysisSettings.h"
#include "platform/WallClock.h"
#include "support/platform/Testing.h"

#include <climits>
#include <cmath>
#include <numeric>

namespace kemu::test {

using namespace domain;
using testing::ElementsAre;

TEST(MonthlyActivity, HasOneEntryForEachDay)
{
    EXPECT_EQ(MonthlyActivity(2024, 2).LastDay(), DateTime(2024, 2, 29));
    const MonthlyActivity may(2021, 5);
    // 1 May 2021 is a Saturday, index 6 when Sunday is 0. Six blank cells plus 31 days make 37,
    // which need six week rows.
    EXPECT_EQ(std::tuple(may.DayCount(), may.FirstDayOfWeek(), may.WeekCount()), std::tuple(31, 6, 6));
    EXPECT_THROW(MonthlyActivity(2024, 13), ArgumentOutOfRange);

    MonthlyActivity april(2024, 4);
    // Days are numbered from 1, and replacing one leaves the count at 30. A day that was never
    // filled averages 0 instead of dividing by nothing, while day 0 or 31 of April throws.
    april.ReplaceDailyActivity({.Date = DateTime(2024, 4, 30), .DayStatsOf80 = {55}}, 30);
    EXPECT_EQ(april.FindDayActivity(30).AverageStatsOf80(), 55);
    EXPECT_EQ(april.FindDayActivity(29).AverageStatsOf80(), 0);
    EXPECT_EQ(april.DayCount(), 30);
    EXPECT_THROW(april.ReplaceDailyActivity({}, 31), NoDailyActivity);
    EXPECT_THROW(april.FindDayActivity(0), NoDailyActivity);
}

TEST(MonthlyActivity, IsCurrentByTheLocalDate)
{
    WallClock::SetZone(QTimeZone(9 * 3600));
    // 20:00 UTC on 30 April is 05:00 on 1 May at UTC+9, so the current month is May. The 2023 case
    // shows that the year is compared as well.
    WallClock::SetNow(DateTime(2024, 4, 30, 20, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(MonthlyActivity(2024, 5).CurrentMonth());
    EXPECT_FALSE(MonthlyActivity(2024, 4).CurrentMonth());
    EXPECT_FALSE(MonthlyActivity(2023, 5).CurrentMonth());
}

TEST(DailyActivity, ATieCountsAsHigher)
{
    // The previous averages are 60 and 25. On the 80 scale 60 and 72 count as higher and 55 as
    // lower; on the 100 scale only the equal 25 counts as higher. The last average is 63 / 3 = 21.
    const DailyActivity day{{}, 60, 25, {55, 60, 72}, {18, 20, 25}};
    EXPECT_EQ(day.CountOfHigherThanPreviousDayStats80(), 2);
    EXPECT_EQ(day.CountOfLowerThanPreviousDayStats80(), 1);
    EXPECT_EQ(day.CountOfHigherThanPreviousDayStats100(), 1);
    EXPECT_EQ(day.CountOfLowerThanPreviousDayStats100(), 2);
    EXPECT_EQ(day.AverageStatsOf100(), 21);
}

TEST(ZeroOneAnalysis, EachScaleAimsAtItsOwnNextRank)
{
    const ZeroOneAnalysis analysis(
        {.GameCode = GameCode::_501, .PPR80stats = 90, .PPD100stats = 38, .OutOption = OutOption::DoubleOut});
    EXPECT_EQ(analysis.NextRank_80, Rank::AA);
    EXPECT_EQ(analysis.NextRank_100, Rank::Master);
    const float ppd = 28.65F;
    // The phases cover 321 + 130 + 50 = 501 points. Each is held as rounds and then darts, so the
    // first figure of a pair is the second divided by three. The 100 scale uses 41 points a dart
    // instead of 28.65.
    EXPECT_EQ(analysis.NextTrendData_80,
              (ZeroOneTrendData{321 / ppd / 3, 321 / ppd, 130 / ppd / 3, 130 / ppd, 50 / ppd / 3, 50 / ppd}));
    EXPECT_EQ(analysis.NextTrendData_100.ReduceDarts, 321.F / 41);
    EXPECT_EQ(analysis.ExpectedMaxRoundForFinish_80(), 7);
    EXPECT_EQ(analysis.ExpectedMaxRoundForFinish_100(), 5);

    const auto masterOut =
        ZeroOneTrendData::ReferenceRangeByRankAndGameCode(GameCode::_301, Rank::Master, OutOption::MasterOut);
    EXPECT_EQ(std::pair(masterOut.ArrangeDarts, masterOut.FinishDarts), std::pair(120.F / 41, 60.F / 41));
    EXPECT_THROW(ZeroOneAnalysis({.GameCode = GameCode::CountUp}), NotSupported);
}

TEST(ZeroOneAnalysis, TheLowestRankHasNoRoundLimit)
{
    EXPECT_EQ(ZeroOneAnalysis::CalculateExpectedMaxRoundForFinish(45.2F, GameCode::_1501), 12);
    // INT_MIN in the next check is a marker for having no limit, so callers must test for it
    // before doing arithmetic with the result.
    EXPECT_EQ(ZeroOneAnalysis::CalculateExpectedMaxRoundForFinish(10, GameCode::_501), INT_MIN);
    EXPECT_THROW(ZeroOneAnalysis::CalculateExpectedMaxRoundForFinish(10, GameCode::Freeze301), NotSupported);
}

TEST(ZeroOneAnalysisSettings, EachCloneKeepsTheOtherChoices)
{
    const ZeroOneAnalysisSettings all{GameCode::_701, InOption::MasterIn, OutOption::DoubleOut,
                                      TrendType::ExcludeArrange, GameOption::SeparateBull};
    // The clones are chained, so a step that reset an earlier choice would show in the final
    // comparison wherever that choice differs from the default.
    const auto chosen = ZeroOneAnalysisSettings::Default()
                            .CloneWithGameCode(all.TargetGameCode)
                            .CloneWithInOption(all.InOption)
                            .CloneWithOutOption(all.OutOption)
                            .CloneWithTrendType(all.TrendType)
                            .CloneWithBullOption(all.BullOption);
    EXPECT_EQ(chosen, all);
}

TEST(PracticeAnalyses, EqualValuesShareARankWithoutGaps)
{
    CRCountUpAnalysis cricket{
        .MarkAvg20 = 2.5, .MarkAvg19 = 2.5, .MarkAvg18 = 1, .MarkAvg15 = 3, .MarkAvgBull = 1};
    // 3 takes rank 1, both 2.5 share rank 2, both 1 share rank 3 and the two rates left out share
    // 4. No number is skipped after a tie.
    EXPECT_THAT(cricket.MarkRateRanking(), ElementsAre(2, 2, 3, 4, 4, 1, 3));
    // NaN compares false with everything, which could upset a sort. Here it ranks after the rates
    // left out, at 5, and the other positions keep their ranks.
    cricket.MarkAvg20 = NAN;
    EXPECT_THAT(cricket.MarkRateRanking(), ElementsAre(5, 2, 3, 4, 4, 1, 3));

    const HalfItAnalysis halfIt{.KeepRate16 = 10, .KeepRateDoubleRing = 40};
    // The ranking has its own position order: the double ring comes second and 16 third, the
    // reverse of the order in which the fields are declared.
    EXPECT_THAT(halfIt.KeepRateRanking(), ElementsAre(3, 1, 2, 3, 3, 3, 3, 3, 3));
    const DeltaShootAnalysis delta{.KeepRateDoubleTriple = 10, .KeepRateDBull = 40};
    EXPECT_THAT(delta.KeepRateRanking(), ElementsAre(3, 3, 3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1));
}

TEST(PracticeAnalyses, RatesThatDifferOnlyByRoundingShareARank)
{
    // 33 hits of 90 darts, averaged game by game in two orders.
    const HalfItAnalysis halfIt{.KeepRate16 = 0.5,
                                .KeepRateDoubleRing = 0.36666666666666660,
                                .KeepRateTripleRing = 0.36666666666666675};
    EXPECT_THAT(halfIt.KeepRateRanking(), ElementsAre(3, 2, 1, 3, 3, 2, 3, 3, 3));

    // Each level is as wide as a billionth of its largest value, however long the run of near values in it.
    RotationAnalysis rotation{.SuccessRateList = {50, 50 - 8e-8, 50 - 4e-8, 50 + 1e-14}};
    // The largest value is about 50, so its level reaches 5e-8 down. 50 - 4e-8 falls inside; 50 -
    // 8e-8 falls outside although it is only 4e-8 from its neighbor. Comparing neighbors would
    // have merged them. Within a level, entries go by index and not by value.
    EXPECT_THAT(rotation.SuccessRateRanking(), ElementsAre(RankedPosition{0, 1}, RankedPosition{2, 1},
                                                           RankedPosition{3, 1}, RankedPosition{1, 2}));
}

TEST(PracticeAnalyses, RotationRanksTheTenBestRatesAboveZero)
{
    RotationAnalysis rotation{.SuccessRateList = {0, 20, 50, 50, 0}};
    // Each entry pairs a list index with its rank. The two zero rates are left out instead of
    // taking a rank.
    EXPECT_THAT(rotation.SuccessRateRanking(),
                ElementsAre(RankedPosition{2, 1}, RankedPosition{3, 1}, RankedPosition{1, 2}));

    // The limit of ten applies to ranks, not entries, so 21 equal rates are all returned. With 1
    // to 21, rank 1 is the value 21 at index 20, and rank 10 is the value 12 at index 11.
    rotation.SuccessRateList.assign(21, 50);
    EXPECT_EQ(rotation.SuccessRateRanking().size(), 21U);
    std::iota(rotation.SuccessRateList.begin(), rotation.SuccessRateList.end(), 1);
    EXPECT_EQ(rotation.SuccessRateRanking().back(), (RankedPosition{11, 10}));
}

TEST(PracticeAnalyses, TheSixLargestMissesKeepTheirOrderAmongEquals)
{
    using enum SegmentCode;
    const SegmentRates misses{{T1, 0}, {T2, 5}, {T3, 0}, {T4, 9}, {T5, 5}, {T6, 0}, {T7, 0}};
    // The sort has to be stable: T2 stays before T5 at 5, and the places left go to the first
    // zeros, T1, T3 and T6, so T7 drops out. A list shorter than six comes back whole, as the bull
    // case shows.
    EXPECT_EQ(Target20Analysis{.MissMainTargetRateList = misses}.GetMissMainTargetTopSix(),
              (SegmentRates{{T4, 9}, {T2, 5}, {T5, 5}, {T1, 0}, {T3, 0}, {T6, 0}}));
    EXPECT_EQ((TargetBullAnalysis{.MissMainTargetRateList = {{T1, 1}, {T2, 2}}}.GetMissMainTargetTopSix()),
              (SegmentRates{{T2, 2}, {T1, 1}}));
}

} // namespace kemu::test
