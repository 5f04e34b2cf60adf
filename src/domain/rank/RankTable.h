#pragma once

#include "domain/rank/Rank.h"
#include "foundation/Ranges.h"

#include <limits>
#include <span>
#include <string_view>

namespace kemu::domain {

struct RankTableRow
{
    /// The `Max` of a top row's ranges: there is no higher level to reach.
    static constexpr float NoLimit = std::numeric_limits<float>::max();

    std::string_view Name;
    domain::Rank Rank;
    /// 0 on a rank row that stands for no single rating.
    float Rating;
    FloatRange ZeroOneStatsRange;
    FloatRange CRStatsRange;
    FloatRange OverAllStatsRange;
};

/// One rating scale. Lookups round a statistic to two decimals, and throw `ArgumentOutOfRange`
/// for a negative one.
class RankTable
{
public:
    using Rows = std::span<const RankTableRow>;

    constexpr RankTable(Rows ratingRows, Rows rankRows) : _ratingRows(ratingRows), _rankRows(rankRows) {}

    /// One row per rating level, highest first.
    Rows AllRows() const { return _ratingRows; }
    Rows GetAllTableRows() const { return _ratingRows; }
    /// One row per rank, highest first.
    Rows AllRankStatsRows() const { return _rankRows; }

    /// The rank row. What lies in none, such as a new player's rating of 0, is ranked `C`.
    const RankTableRow& FindByZeroOneStats(float stats) const;
    const RankTableRow& FindByCRStats(float stats) const;
    const RankTableRow& FindByOverAllStats(float stats) const;

    /// The position in `AllRows`, or -1.
    int FindIndexByZeroOneStats(float stats) const;
    int FindIndexByCRStats(float stats) const;
    int FindIndexByOverallStats(float stats) const;

    /// The lowest statistic that still has the rank.
    float MinStatsByRankAtZeroOne(Rank rank) const;
    float MinStatsByRankAtCR(Rank rank) const;
    float MinStatsByRankAtOverall(Rank rank) const;

    Rank FindNextRankAtZeroOne(float stats) const;
    Rank FindNextRankAtCR(float stats) const;
    Rank FindNextRankAtOverall(float stats) const;

private:
    Rows _ratingRows;
    Rows _rankRows;
};

/// PPR, MPR80 and ratings 1 to 20.
extern const RankTable RankTable80;
/// PPD, MPR100 and ratings 1 to 30.
extern const RankTable RankTable100;

const RankTable& RankTableOf(StatsType scale);

} // namespace kemu::domain
