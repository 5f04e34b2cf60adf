/*
 * Turns a rating into the fill of a ring, by its place between the limits of its row in a rank
 * table. The subclasses differ in the `Kind` they pass, whose member pointers pick the lookup and
 * the range, while the scale picks the table.
 */
#include "ui/components/rank/PlayerRankCircleModel.h"

#include "platform/Text.h"
#include "ui/components/display/Colors.h"

namespace kemu::ui {

using domain::RankTable;
using domain::RankTableRow;

void PlayerRankCircleModel::Bind(domain::Rank rank, float rating, bool is100Percent)
{
    SetRankName(domain::ShortName(rank));
    SetGradient(RankExtensions::RankGradient(rank));
    // Emptied before the lookup, which may throw, so that the last rating's fill doesn't stay
    // under the new name.
    SetProgress(0);
    SetProgress(GetRankProgress(rating, is100Percent));
    emit bound();
}

float PlayerRankCircleModel::GetRankProgress(float rating, bool is100Percent) const
{
    const RankTable& table = is100Percent ? domain::RankTable100 : domain::RankTable80;
    const FloatRange& range = (table.*_kind.FindRow)(rating).*_kind.Range;
    // A row without an upper limit has no width to divide by, so it counts as full.
    if (range.Max == RankTableRow::NoLimit) {
        return 1;
    }
    // In a row from 40 to 50, a rating of 42.5 gives 0.25, and one of 40 gives 0 and so the dot.
    const float progress = (rating - range.Min) / (range.Max - range.Min);
    return progress > 0 ? progress : SmallestProgress;
}

Player01RankCircle::Player01RankCircle()
    : PlayerRankCircleModel({u"01"_s, &RankTable::FindByZeroOneStats, &RankTableRow::ZeroOneStatsRange})
{}

PlayerCRRankCircle::PlayerCRRankCircle()
    : PlayerRankCircleModel({u"CR"_s, &RankTable::FindByCRStats, &RankTableRow::CRStatsRange})
{}

PlayerOverallRankCircle::PlayerOverallRankCircle()
    : PlayerRankCircleModel({u"Overall"_s, &RankTable::FindByOverAllStats, &RankTableRow::OverAllStatsRange})
{}

} // namespace kemu::ui
