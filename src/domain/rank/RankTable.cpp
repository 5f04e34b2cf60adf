/*
 * Finds the row whose range holds a statistic, and the lowest statistic that earns a rank. The
 * same helpers serve all three statistics, with a member pointer choosing the column. Rank lookups
 * search the rank rows and fall back to the last one, while index lookups search the rating rows
 * and report a miss as -1. The next-rank methods build on the rank lookups.
 */
#include "domain/rank/RankTable.h"

#include "platform/Exception.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <algorithm>
#include <ranges>

namespace kemu::domain {

namespace {

using Column = FloatRange RankTableRow::*;

constexpr Column ZeroOne = &RankTableRow::ZeroOneStatsRange;
constexpr Column Cricket = &RankTableRow::CRStatsRange;
constexpr Column Overall = &RankTableRow::OverAllStatsRange;

int IndexOf(RankTable::Rows rows, Column column, float stats)
{
    // 0 is accepted and goes on to the search.
    if (stats < 0)
        throw ArgumentOutOfRange(u"stats must be positive."_s);
    // Rounded as a double: in single precision 44.995 would become 45 and gain a rank.
    const double bounded = std::min(stats, RankTableRow::NoLimit);
    // The cap above turns an infinite statistic into the largest finite float, which is also the
    // `Max` of the top rows.
    const auto rounded = static_cast<float>(RoundHalfAway(bounded, 2));
    // The first match wins, so where ranges meet, the higher row is preferred.
    const auto row = std::ranges::find_if(
        rows, [rounded](const FloatRange& range) { return range.IsInRange(rounded); }, column);
    return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
}

// Needs at least one row, ordered highest first, since `back` stands for the lowest rank. The
// reference points into the table's own rows, not into a copy.
const RankTableRow& RowOrLowest(RankTable::Rows rows, Column column, float stats)
{
    const int index = IndexOf(rows, column, stats);
    return index < 0 ? rows.back() : rows[static_cast<std::size_t>(index)];
}

float MinStats(RankTable::Rows rows, Column column, Rank rank)
{
    // Several rating levels can share a rank. With the highest row first, the search from the back
    // meets the lowest of them, whose `Min` is where the rank begins; a search from the front
    // would give the `Min` of its highest level.
    const auto lowest = std::ranges::find(rows.rbegin(), rows.rend(), rank, &RankTableRow::Rank);
    if (lowest == rows.rend())
        throw NotSupported(u"%1 is not a rank."_s.arg(NameOf(rank)));
    return ((*lowest).*column).Min;
}

} // namespace

const RankTableRow& RankTable::FindByZeroOneStats(float stats) const
{
    return RowOrLowest(_rankRows, ZeroOne, stats);
}

const RankTableRow& RankTable::FindByCRStats(float stats) const
{
    return RowOrLowest(_rankRows, Cricket, stats);
}

const RankTableRow& RankTable::FindByOverAllStats(float stats) const
{
    return RowOrLowest(_rankRows, Overall, stats);
}

// The index counts from the top row, so 0 is the highest level; it is not the row's `Rating`.
int RankTable::FindIndexByZeroOneStats(float stats) const
{
    return IndexOf(_ratingRows, ZeroOne, stats);
}

int RankTable::FindIndexByCRStats(float stats) const
{
    return IndexOf(_ratingRows, Cricket, stats);
}

int RankTable::FindIndexByOverallStats(float stats) const
{
    return IndexOf(_ratingRows, Overall, stats);
}

float RankTable::MinStatsByRankAtZeroOne(Rank rank) const
{
    return MinStats(_ratingRows, ZeroOne, rank);
}

float RankTable::MinStatsByRankAtCR(Rank rank) const
{
    return MinStats(_ratingRows, Cricket, rank);
}

float RankTable::MinStatsByRankAtOverall(Rank rank) const
{
    return MinStats(_ratingRows, Overall, rank);
}

Rank RankTable::FindNextRankAtZeroOne(float stats) const
{
    // A statistic that lies in no row is taken as `C`, so its next rank is `CC`. At the top rank
    // the answer is that same rank.
    return NextRank(FindByZeroOneStats(stats).Rank);
}

Rank RankTable::FindNextRankAtCR(float stats) const
{
    return NextRank(FindByCRStats(stats).Rank);
}

Rank RankTable::FindNextRankAtOverall(float stats) const
{
    return NextRank(FindByOverAllStats(stats).Rank);
}

const RankTable& RankTableOf(StatsType scale)
{
    // Every value other than `Use80` selects the 100 scale.
    return scale == StatsType::Use80 ? RankTable80 : RankTable100;
}

} // namespace kemu::domain
