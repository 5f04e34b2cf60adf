/*
 * Holds the table that ties each weekly ranking to what its score counts and to the two operations
 * that fetch it, one for the current week and one for the previous. Of() picks a row by the number
 * of the ranking type, and OperationOf() then picks the operation from that row. The order of the
 * rows is therefore part of the lookup and has to follow the RankingType enum.
 */
#include "requests/ranking/WeeklyRankingKind.h"

#include "graphql/APIName.h"
#include "platform/Checked.h"

#include <algorithm>
#include <array>

namespace kemu::requests {

namespace {

using domain::RankingType;
using enum RankingMeasure;
using namespace graphql::APIName;

// A row's index has to equal the numeric value of its type. The measure decides which answer type
// GetWeeklyRanking parses and whether it sends a board filter, so it has to fit both operations of
// the row.
constexpr auto Kinds = std::to_array<WeeklyRankingKind>({
    {RankingType::OnlineZeroOneGameCount, MatchCount, CurrentWeeklyOnlineZeroOneMatchCountScoreRanking,
     PreviousWeeklyOnlineZeroOneMatchCountScoreRanking},
    {RankingType::OnlineCricketGameCount, MatchCount, CurrentWeeklyOnlineCricketMatchCountScoreRanking,
     PreviousWeeklyOnlineCricketMatchCountScoreRanking},
    {RankingType::OnlineZeroOneGameWinCount, WinCount, CurrentWeeklyOnlineZeroOneMatchWinCountScoreRanking,
     PreviousWeeklyOnlineZeroOneMatchWinCountScoreRanking},
    {RankingType::OnlineCricketGameWinCount, WinCount, CurrentWeeklyOnlineCricketMatchWinCountScoreRanking,
     PreviousWeeklyOnlineCricketMatchWinCountScoreRanking},
    {RankingType::BullCount, AwardCount, CurrentWeeklyBullCountRanking, PreviousWeeklyBullCountRanking},
    {RankingType::Triple20Count, AwardCount, CurrentWeeklyTriple20CountRanking,
     PreviousWeeklyTriple20CountRanking},
    {RankingType::HatTrick, AwardCount, CurrentWeeklyHatTrickCountRanking,
     PreviousWeeklyHatTrickCountRanking},
    {RankingType::ThreeInTheBlack, AwardCount, CurrentWeeklyThreeInTheBlackCountRanking,
     PreviousWeeklyThreeInTheBlackCountRanking},
    {RankingType::Ton80, AwardCount, CurrentWeeklyTon80CountRanking, PreviousWeeklyTon80CountRanking},
    {RankingType::ThreeInABed, AwardCount, CurrentWeeklyThreeInABedCountRanking,
     PreviousWeeklyThreeInABedCountRanking},
    {RankingType::WhiteHorse, AwardCount, CurrentWeeklyWhiteHorseCountRanking,
     PreviousWeeklyWhiteHorseCountRanking},
    {RankingType::CountUp, PracticeScore, CurrentWeeklyCountUpScoreRanking,
     PreviousWeeklyCountUpScoreRanking},
    {RankingType::CRCountUp, PracticeScore, CurrentWeeklyCricketCountUpScoreRanking,
     PreviousWeeklyCricketCountUpScoreRanking},
    {RankingType::HalfIt, PracticeScore, CurrentWeeklyHalfItScoreRanking, PreviousWeeklyHalfItScoreRanking},
    {RankingType::DeltaShoot, PracticeScore, CurrentWeeklyDeltaShootScoreRanking,
     PreviousWeeklyDeltaShootScoreRanking},
    {RankingType::ShootForce, PracticeScore, CurrentWeeklyShootForceScoreRanking,
     PreviousWeeklyShootForceScoreRanking},
});

// Compares neighbouring rows by their type's value, so swapping two rows stops the build instead
// of returning another ranking's operations.
static_assert(std::ranges::is_sorted(Kinds, {}, &WeeklyRankingKind::Type), "A kind is found by its number.");

} // namespace

// No search takes place: a type with the value 2 gives the third row, OnlineZeroOneGameWinCount.
// The table has static storage, so the row outlives the caller.
const WeeklyRankingKind& WeeklyRankingKind::Of(RankingType type)
{
    return At(Kinds, static_cast<int>(type));
}

graphql::API WeeklyRankingKind::OperationOf(domain::RankingWeekType week) const
{
    // Any value other than CurrentWeek selects the previous week.
    return week == domain::RankingWeekType::CurrentWeek ? CurrentWeek : PreviousWeek;
}

} // namespace kemu::requests
