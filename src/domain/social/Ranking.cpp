/*
 * Gives the ranking enums their names, listed in the order of the enum values, and works out how
 * many pages a ranking has.
 */
#include "domain/social/Ranking.h"

#include "domain/EnumNames.h"

#include <algorithm>

namespace kemu::domain {

QString NameOf(RankingType type)
{
    return NameAt(type, {"OnlineZeroOneGameCount", "OnlineCricketGameCount", "OnlineZeroOneGameWinCount",
                         "OnlineCricketGameWinCount", "BullCount", "Triple20Count", "HatTrick",
                         "ThreeInTheBlack", "Ton80", "ThreeInABed", "WhiteHorse", "CountUp", "CRCountUp",
                         "HalfIt", "DeltaShoot", "ShootForce"});
}

QString NameOf(RankingWeekType week)
{
    return NameAt(week, {"CurrentWeek", "PreviousWeek"});
}

QString NameOf(RankingFilterBoardType board)
{
    return NameAt(board, {"None", "SoftTip155", "SoftTip132"});
}

// The page count is rounded up: 26 entries give (26 + 24) / 25 = 2 pages, and 0 give none.
// Clamping to 100 comes first, so 250 entries give 4 pages and a huge count can't overflow the
// sum.
RankingDetailsData::RankingDetailsData(std::vector<RankingData> page, std::optional<RankingData> own,
                                       int totalCount)
    : RankingList(std::move(page))
    , SelfRankingData(std::move(own))
    , TotalPage((std::clamp(totalCount, 0, MaxPageCount * OnePageNum) + OnePageNum - 1) / OnePageNum)
{}

} // namespace kemu::domain
