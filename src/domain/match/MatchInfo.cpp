/*
 * Names the 01 conditions, settles which game a leg was, and answers questions about a match by
 * searching its legs.
 */
#include "domain/match/MatchInfo.h"

#include "domain/EnumNames.h"
#include "platform/Checked.h"
#include "platform/Text.h"

#include <algorithm>
#include <ranges>

namespace kemu::domain {

QString NameOf(ZeroOneInCondition condition)
{
    return NameAt(condition, {"DoubleIn", "MasterIn", "None"});
}

QString NameOf(ZeroOneOutCondition condition)
{
    return NameAt(condition, {"DoubleOut", "MasterOut", "None"});
}

// `Option` is moved from only after `GameCode` has read it, because members initialize in
// declaration order. A leg passed as `_301` with start score "701" becomes `_701`.
LegInfo::LegInfo(QString id, domain::GameCode gameCode, std::optional<int> winnerUnitId,
                 std::optional<LegOption> option, std::vector<UnitInfo> units)
    : ID(std::move(id))
    , GameCode(Is01(gameCode) ? ZeroOneGameOf(Require(option).StartScore) : gameCode)
    , WinnerUnitId(winnerUnitId)
    , Option(std::move(option))
    , MatchPlayUnitList(std::move(units))
{}

int MatchInfo::WinCount(int unitId) const
{
    // A leg without a winner holds an empty optional, which never equals a side's id.
    return static_cast<int>(std::ranges::count(Legs, std::optional(unitId), &LegInfo::WinnerUnitId));
}

int MatchInfo::TotalWinLegCountAt(int unitId, int leg) const
{
    if (!IsMedleyMatch())
        return WinCount(unitId);
    // `take` needs a count that isn't negative; one beyond the last leg simply takes them all.
    const auto played = Legs | std::views::take(std::max(leg, 0));
    return static_cast<int>(std::ranges::count(played, std::optional(unitId), &LegInfo::WinnerUnitId));
}

// The reference points into `Legs` and lives no longer than that list's elements.
const UnitInfo& MatchInfo::GetUnitOnFirstLegByThrowOrder(int order) const
{
    const auto& units = At(Legs, 0).MatchPlayUnitList;
    const auto unit = std::ranges::find(units, order, &UnitInfo::ThrowingIndex);
    if (unit == units.end())
        throw kemu::InvalidOperation(u"No side throws in place %1."_s.arg(order));
    return *unit;
}

} // namespace kemu::domain
