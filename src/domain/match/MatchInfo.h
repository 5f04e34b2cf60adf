#pragma once

#include "domain/game/GameCode.h"
#include "domain/match/UnitInfo.h"

#include <QString>

#include <optional>
#include <vector>

namespace kemu::domain {

enum class ZeroOneInCondition
{
    DoubleIn = 0,
    MasterIn = 1,
    None = 2
};

enum class ZeroOneOutCondition
{
    DoubleOut = 0,
    MasterOut = 1,
    None = 2
};

QString NameOf(ZeroOneInCondition condition);
QString NameOf(ZeroOneOutCondition condition);

struct LegOption
{
    int MaxRound = 0;
    /// "301" to "1501", or empty.
    QString StartScore;
    std::optional<bool> SeparatedBull;
    std::optional<ZeroOneInCondition> InCondition;
    std::optional<ZeroOneOutCondition> OutCondition;
};

struct LegInfo
{
    /// Which 01 game a leg was is told by the option's start score, not by `gameCode`: a 01 leg
    /// without an option throws `MissingValue`.
    LegInfo(QString id, domain::GameCode gameCode, std::optional<int> winnerUnitId,
            std::optional<LegOption> option, std::vector<UnitInfo> units);

    QString ID;
    domain::GameCode GameCode;
    std::optional<int> WinnerUnitId;
    std::optional<LegOption> Option;
    /// In throwing order.
    std::vector<UnitInfo> MatchPlayUnitList;
};

struct MatchInfo
{
    QString ID;
    int WinnerUnitId = 0;
    /// In play order.
    std::vector<LegInfo> Legs;

    bool IsMedleyMatch() const { return Legs.size() > 1; }
    int WinCount(int unitId) const;
    /// The N of "best of N", told from the legs that the winner took.
    int MaxLegCount() const { return IsMedleyMatch() ? WinCount(WinnerUnitId) * 2 - 1 : 1; }
    int RequiredLegCountToWin() const { return MaxLegCount() / 2 + 1; }
    /// The side's wins in a medley's first `leg` legs; a single leg counts whatever `leg` is.
    int TotalWinLegCountAt(int unitId, int leg) const;
    /// Throws `ArgumentOutOfRange` without a leg, `kemu::InvalidOperation` without such a side.
    const UnitInfo& GetUnitOnFirstLegByThrowOrder(int order) const;
};

struct MatchHistoryDay
{
    std::vector<MatchInfo> MatchesList;
};

} // namespace kemu::domain
