/*
 * Fills one side of a leg from its unit: player rows, names, column count and winner mark. Init
 * also clears the stars, so ShowStars has to be called after it.
 */
#include "ui/screens/records/detail/MatchHistoryPlayerIcon.h"

#include "ui/components/players/PlayerProfiles.h"

namespace kemu::ui {

void MatchHistoryPlayerIcon::Init(const domain::UnitInfo& unit, bool isDashBoard, bool isWinner)
{
    _isDashBoard = isDashBoard;
    std::vector<MatchHistoryPlayerRow> rows;
    QStringList names;
    for (const auto& player : unit.Players) {
        rows.push_back({PlayerValue{player.Player}});
        names.append(rows.back().Player.NickName());
    }
    _players.Reset(std::move(rows));
    const bool showsNames = unit.Players.size() < 3;
    SetNames(showsNames ? names.join(u' ').trimmed() : QString());
    SetNameLines(showsNames ? names : QStringList());
    // PlayersALine gives 0 for a side without players, so the floor keeps one column.
    SetColumns(std::max(PlayersALine(unit.Players.size()), 1));
    SetWinner(isWinner ? u"WINNER"_s : QString());
    ShowStars(0, 0);
}

void MatchHistoryPlayerIcon::ShowStars(int maxLegNum, int starNum)
{
    SetStarCount(std::max(maxLegNum, 0));
    // The clamp reads the star count just set: 4 wins against 3 stars show 3.
    SetWonStars(std::clamp(starNum, 0, StarCount()));
}

void MatchHistoryPlayerIcon::OpenProfile(const PlayerValue& player) const
{
    if (_isDashBoard) {
        PlayerProfiles::OpenFetched(player);
    }
}

} // namespace kemu::ui
