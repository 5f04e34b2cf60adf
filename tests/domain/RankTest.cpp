/*
 * Checks the rank tables against thresholds written out by hand, then the ranks, per-game
 * statistics and thirty-game averages built on them. Each column pairs a table with the three
 * lookups that read one of its figures, so a single test can walk every boundary through member
 * pointers. Rating 1 is the last row of a table and the highest rating the first. The remaining
 * tests cover rounding, refused input and the values given when no row matches.
 */
#include "domain/rank/Latest30GamesStats.h"
#include "domain/rank/RankTable.h"
#include "platform/Exception.h"
#include "support/platform/Testing.h"

#include <cmath>

namespace kemu::test {

using namespace domain;

namespace {

struct Column
{
    const char* Name;
    // A reference, not a copy, because RankOfRating tells the scales apart by the table's address.
    const RankTable& Table;
    int (RankTable::*FindIndex)(float) const;
    const RankTableRow& (RankTable::*FindRow)(float) const;
    float (RankTable::*MinStats)(Rank) const;
    /// Where each rating begins, in hundredths, from rating 2 upward.
    std::vector<int> Thresholds;
};

// Overall ratings begin at whole numbers, so a top of 20 gives the 19 thresholds 200, 300, up to
// 2000.
std::vector<int> WholeRatingsUpTo(int top)
{
    std::vector<int> thresholds;
    for (int rating = 2; rating <= top; ++rating)
        thresholds.push_back(rating * 100);
    return thresholds;
}

std::vector<Column> Columns()
{
    using T = RankTable;
    return {
        {"PPR",
         RankTable80,
         &T::FindIndexByZeroOneStats,
         &T::FindByZeroOneStats,
         &T::MinStatsByRankAtZeroOne,
         {3500, 4000, 4500, 5100, 5700, 6300, 6950, 7550, 8200, 8900, 9600, 10300, 11000, 11600, 12200, 12700,
          13200, 13700, 14200}},
        {"MPR80",
         RankTable80,
         &T::FindIndexByCRStats,
         &T::FindByCRStats,
         &T::MinStatsByRankAtCR,
         {120, 140, 160, 180, 200, 220, 245, 270, 300, 325, 350, 375, 400, 425, 450, 480, 510, 540, 570}},
        {"Rating80", RankTable80, &T::FindIndexByOverallStats, &T::FindByOverAllStats,
         &T::MinStatsByRankAtOverall, WholeRatingsUpTo(20)},
        {"PPD",
         RankTable100,
         &T::FindIndexByZeroOneStats,
         &T::FindByZeroOneStats,
         &T::MinStatsByRankAtZeroOne,
         {1065, 1190, 1315, 1440, 1565, 1690, 1815, 1945, 2075, 2205, 2335, 2465, 2595, 2730, 2865,
          3000, 3135, 3270, 3405, 3540, 3680, 3820, 3960, 4100, 4240, 4380, 4520, 4660, 4800}},
        {"MPR100",
         RankTable100,
         &T::FindIndexByCRStats,
         &T::FindByCRStats,
         &T::MinStatsByRankAtCR,
         {110, 120, 131, 146, 161, 176, 191, 206, 221, 236, 251, 266, 281, 296, 311,
          326, 341, 356, 371, 386, 407, 428, 449, 470, 496, 522, 548, 574, 600}},
        {"Rating100", RankTable100, &T::FindIndexByOverallStats, &T::FindByOverAllStats,
         &T::MinStatsByRankAtOverall, WholeRatingsUpTo(30)},
    };
}

/// Three ratings to a rank on the 100 scale; on the 80 scale two, but for C's three.
Rank RankOfRating(const RankTable& table, int rating)
{
    // Integer division groups the ratings. On the 100 scale 25 to 27 all give 8; on the 80 scale 2
    // and 3 give 0, and rating 1, which would give -1, is raised to 0 and so joins them.
    const int aboveC = &table == &RankTable100 ? (rating - 1) / 3 : std::max(rating / 2 - 1, 0);
    // Ranks count downward from C at 9 to KemuMaster at 0, so rating 20 on the 80 scale gives 9 -
    // 9 = 0.
    return static_cast<Rank>(9 - aboveC);
}

void ExpectRating(const Column& column, double figure, int rating)
{
    SCOPED_TRACE(testing::Message() << column.Name << ' ' << figure);
    const auto stats = static_cast<float>(figure);
    const int index = (column.Table.*column.FindIndex)(stats);
    // Rows run from the highest rating to the lowest: with 20 rows, rating 1 is index 19 and
    // rating 20 is index 0. The assertion returns early on a mismatch, so an index of -1 is not
    // used to read a row below.
    ASSERT_EQ(index, std::ssize(column.Table.AllRows()) - rating);
    EXPECT_EQ(column.Table.AllRows()[index].Rating, rating);
    EXPECT_EQ(column.Table.AllRows()[index].Rank, RankOfRating(column.Table, rating));
    EXPECT_EQ((column.Table.*column.FindRow)(stats).Rank, RankOfRating(column.Table, rating));
}

} // namespace

TEST(RankTable, EveryBoundaryHoldsFromBothSides)
{
    for (const Column& column : Columns()) {
        // Rating 1 has no threshold of its own, hence one row more than thresholds.
        ASSERT_EQ(column.Thresholds.size() + 1, column.Table.AllRows().size());
        int rating = 1;
        for (const int threshold : column.Thresholds) {
            // Four probes surround each threshold. For 3500 they are 34.99 and 34.994, which stay
            // in the lower rating, then 34.996 and 35.00, which reach the next. The inner two lie
            // on either side of the midpoint 34.995, so they fail if figures are truncated or
            // compared unrounded.
            ExpectRating(column, (threshold - 1) / 100.0, rating);
            ExpectRating(column, (threshold - 0.6) / 100, rating);
            ++rating;
            ExpectRating(column, (threshold - 0.4) / 100, rating);
            ExpectRating(column, threshold / 100.0, rating);

            const Rank rank = RankOfRating(column.Table, rating);
            // A rank's minimum is the threshold of its lowest rating, so it is compared only where
            // the rank changes. PPR ratings 2 and 3 are both C; rating 4 starts a new rank at
            // 45.00.
            if (rank != RankOfRating(column.Table, rating - 1))
                EXPECT_FLOAT_EQ((column.Table.*column.MinStats)(rank), static_cast<float>(threshold) / 100);
        }
        ExpectRating(column, 1, 1);
        // The loop leaves the top rating in this variable, and the top row has to take both its
        // own limit and infinity.
        ExpectRating(column, RankTableRow::NoLimit, rating);
        ExpectRating(column, INFINITY, rating);
    }
}

// Multiplied by 100 as a float, 44.995F would become exactly 4499.5 and round up to 45.00, one
// rank too high. In double precision it stays below the midpoint and gives 44.99.
TEST(RankTable, MidpointsAreRoundedInDoublePrecision)
{
    // The first float lies just below its midpoint, the second just above.
    EXPECT_EQ(RankTable80.FindByZeroOneStats(44.995F).Rank, Rank::C);
    // This one rounds up to 1.00, which is rating 1, the last of 20 rows.
    EXPECT_EQ(RankTable80.FindIndexByOverallStats(0.995F), 19);
}

// The rank lookups fall back to C, and the next rank to CC, while the index lookup reports -1. A
// caller that must tell a real C from no match therefore needs the index.
TEST(RankTable, WhatLiesInNoRowIsRankedCAndHasNoIndex)
{
    for (const StatsType scale : {StatsType::Use80, StatsType::Use100}) {
        for (const float rating : {0.F, 0.5F, NAN}) {
            EXPECT_EQ(RankTableOf(scale).FindByOverAllStats(rating).Rank, Rank::C);
            EXPECT_EQ(RankTableOf(scale).FindNextRankAtOverall(rating), Rank::CC);
            EXPECT_EQ(RankTableOf(scale).FindIndexByOverallStats(rating), -1);
        }
    }
    // Zero is a valid PPD: it belongs to the lowest of the 30 rows, unlike an overall rating of
    // zero.
    EXPECT_EQ(RankTableOf(StatsType::Use100).FindIndexByZeroOneStats(0), 29);
}

TEST(RankTable, ANegativeFigureIsRefusedBeforeRounding)
{
    // Rounded to hundredths, -0.001 becomes zero and would pass, so the sign has to be tested on
    // the raw figure.
    EXPECT_THAT([] { RankTable80.FindByCRStats(-0.001F); },
                testing::ThrowsMessage<ArgumentOutOfRange>(testing::StrEq("stats must be positive.")));
    EXPECT_THROW(OverallStats(5, -1), ArgumentOutOfRange);
    EXPECT_THROW(LatestCR30GamesStats({{1, 1}, {-1, 1}}), ArgumentOutOfRange);
}

TEST(Rank, HasANextRankAndAShortName)
{
    EXPECT_EQ(NextRank(Rank::KemuMaster), Rank::KemuMaster);
    EXPECT_EQ(NextRank(Rank::Master), Rank::KemuMaster);
    // 4.50 is rating 16 on the 80 scale, which is rank 9 - 7 = 2, and the one above it is Master.
    EXPECT_EQ(RankTable80.FindNextRankAtCR(4.5F), Rank::Master);
    // 10 and -1 lie just outside the valid values 0 to 9.
    EXPECT_THROW(NextRank(static_cast<Rank>(10)), NotSupported);
    EXPECT_THROW(NextRank(static_cast<Rank>(-1)), NotSupported);
    EXPECT_EQ(ShortName(Rank::KemuMaster), u"KM"_s);
    EXPECT_EQ(ShortName(Rank::Master), u"M"_s);
    EXPECT_EQ(ShortName(Rank::BB), u"BB"_s);
}

TEST(Stats, OnlyTheTopRanksCarryARating)
{
    // PPR 142.004 rounds to 142.00, the threshold of rating 20. PPD 42 falls in the row of rating
    // 25, from 41.00 up to 42.40, but the value expected is 27, the highest of Master's ratings 25
    // to 27.
    const ZeroOneStats top(142.004F, 42);
    EXPECT_EQ(std::tuple(top.Rank80, top.Rating80, top.Rank100, top.Rating100, top.PPR),
              std::tuple(Rank::KemuMaster, 20.F, Rank::Master, 27.F, 142.004F));
    // Below the top ranks the rating reads 0 although the rank is found: 3.00 gives A and 2.30
    // gives BB.
    const CRStats middling(3, 2.3F);
    EXPECT_EQ(std::tuple(middling.Rank80, middling.Rating80, middling.Rank100, middling.Rating100),
              std::tuple(Rank::A, 0.F, Rank::BB, 0.F));
}

TEST(Latest30Games, OnlyTheOverallAverageLeavesZerosOut)
{
    // The plain averages count the zero game, 150 / 3 = 50 and 51 / 3 = 17. The overall ones skip
    // it, 150 / 2 = 75 and 51 / 2 = 25.5.
    const GameFigures games{{60, 20}, {0, 0}, {90, 31}};
    EXPECT_EQ(LatestZeroOne30GamesStats(games).AveragePPR(), 50);
    EXPECT_EQ(LatestCR30GamesStats(games).AverageMPR100(), 17);

    const LatestOverall30GamesStats overall(games, {{2, 0}});
    EXPECT_EQ(overall.AveragePPR(), 75);
    EXPECT_EQ(overall.AveragePPD(), 25.5);
    EXPECT_EQ(overall.AverageMPR80(), 2);
    // With its only figure skipped as zero, the average is 0 rather than a division by zero.
    EXPECT_EQ(overall.AverageMPR100(), 0);
    EXPECT_EQ(LatestZeroOne30GamesStats().AveragePPD(), 0);
}

TEST(Latest30Games, ListsAlwaysHoldThirtyGames)
{
    // Two elements, not twenty copies of 30; the resize then appends 28 zeros.
    std::vector<float> padded{20, 30};
    padded.resize(30);
    EXPECT_EQ(LatestZeroOne30GamesStats({{60, 20}, {90, 30}}).AllPPD(), padded);

    GameFigures games(30, {2, 3});
    // The 31st game is cut off before the sign check, so its -1 does not throw and its 99 does not
    // move the average.
    games.emplace_back(-1, 99);
    EXPECT_EQ(LatestCR30GamesStats(games).AllMPR80(), std::vector<float>(30, 2));
    EXPECT_EQ(LatestCR30GamesStats(games).AverageMPR100(), 3);
}

} // namespace kemu::test
