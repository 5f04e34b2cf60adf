/*
 * Builds the rank records for 01, cricket and overall play by looking each average up in the table
 * of its board, the 80 figure in `RankTable80` and the 100 figure in `RankTable100`.
 */
#include "domain/rank/Stats.h"

#include "domain/rank/RankTable.h"

namespace kemu::domain {

namespace {

// A template because the two record types share field names but no base class.
template <typename Stats>
void TakeRanks(Stats& stats, const RankTableRow& row80, const RankTableRow& row100)
{
    stats.Rank80 = row80.Rank;
    stats.Rating80 = row80.Rating;
    stats.Rank100 = row100.Rank;
    stats.Rating100 = row100.Rating;
}

} // namespace

ZeroOneStats::ZeroOneStats(float ppr, float ppd) : PPR(ppr), PPD(ppd)
{
    TakeRanks(*this, RankTable80.FindByZeroOneStats(ppr), RankTable100.FindByZeroOneStats(ppd));
}

CRStats::CRStats(float mpr80, float mpr100) : Mpr80(mpr80), Mpr100(mpr100)
{
    TakeRanks(*this, RankTable80.FindByCRStats(mpr80), RankTable100.FindByCRStats(mpr100));
}

// The ratings here are the given figures, so only the ranks come from the rows.
OverallStats::OverallStats(float rating80, float rating100)
    : Rank80(RankTable80.FindByOverAllStats(rating80).Rank)
    , Rank100(RankTable100.FindByOverAllStats(rating100).Rank)
    , Rating80(rating80)
    , Rating100(rating100)
{}

} // namespace kemu::domain
