#pragma once

#include "domain/game/Segment.h"
#include "domain/match/Award.h"
#include "domain/player/Player.h"

#include <map>
#include <optional>
#include <vector>

namespace kemu::domain {

/// A player's figures for one match; those that the server did not give are absent.
struct HistoryMatchStats
{
    std::optional<double> PPR80;
    std::optional<double> PPD100;
    std::optional<double> MPR80;
    std::optional<double> MPR100;
};

/// A player in a leg. Match lists fill `Player` alone; the rest comes with the match's detail.
struct HistoryUnitPlayer
{
    PlayerPtr Player;
    std::optional<HistoryMatchStats> Stats;
    /// One segment per dart, in throw order: where it landed, and what the game counted.
    std::optional<std::vector<Segment>> ActualHitAreaKeys;
    std::optional<std::vector<Segment>> VirtualHitAreaKeys;
    std::optional<std::vector<AwardCount>> AwardCountList;
};

/// The darts of each turn at the board, by the turn's number from 1.
using RoundDarts = std::map<int, std::vector<Segment>>;

/// A side in a leg: one player or a team.
struct UnitInfo
{
    int ID = 0;
    /// The side's place in the throwing order.
    int ThrowingIndex = 0;
    /// The side's final score.
    std::optional<int> Score;
    std::vector<HistoryUnitPlayer> Players;

    /// The players take turns, and the last pass is completed with empty rounds; a player who threw
    /// nothing has no turn. These throw `MissingValue` for players without detail.
    RoundDarts GetUnitActualHitAreaKeyList() const;
    RoundDarts GetUnitVirtualHitAreaKeyList() const;
};

} // namespace kemu::domain
