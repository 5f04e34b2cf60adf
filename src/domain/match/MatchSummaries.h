#pragma once

#include "platform/DateTime.h"

#include <QString>

#include <optional>
#include <vector>

namespace kemu::domain {

enum class HistoryGameType
{
    ZeroOne = 0,
    Cricket = 1,
    Medley = 2,
    None = 3
};

QString NameOf(HistoryGameType type);

/// One day of one kind of game. Today's summary has the two counts alone.
struct MatchesHistoryPortalData
{
    /// The name of the `HistoryGameType` that was asked for.
    QString GameType;
    std::optional<DateTime> GameTime;
    int WinMatchesCount = 0;
    int LoseMatchesCount = 0;
    std::optional<std::vector<QString>> MatchesIdList;
    /// The earlier day to ask for next, when there is one.
    std::optional<DateTime> PreviousDate;

    bool IsEmpty() const { return !MatchesIdList || MatchesIdList->empty(); }
};

/// The record against one opponent.
struct WinAndLoseData
{
    int ZeroOneWinCount = 0;
    int ZeroOneLoseCount = 0;
    int CricketWinCount = 0;
    int CricketLoseCount = 0;

    int ToTalCount() const;

    bool operator==(const WinAndLoseData&) const = default;
};

} // namespace kemu::domain
