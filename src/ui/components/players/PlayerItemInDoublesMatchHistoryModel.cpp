/*
 * Fills one side of a doubles leg with a row per player, and keeps the won stars within the number
 * shown.
 */
#include "ui/components/players/PlayerItemInDoublesMatchHistoryModel.h"

#include "ui/components/players/PlayerProfiles.h"

namespace kemu::ui {

void PlayerItemInDoublesMatchHistoryModel::Init(const std::vector<domain::PlayerPtr>& players, bool isWinner)
{
    std::vector<DoublesPlayerRow> rows;
    for (const auto& player : players) {
        rows.push_back({.Player = PlayerValue{player}});
        if (players.size() <= 2) {
            rows.back().Name = rows.back().Player.NickName();
        }
    }
    _players.Reset(std::move(rows));
    SetIsWinner(isWinner);
    // Clears the stars of an earlier `Init`, so `ShowStars` has to be called after it.
    ShowStars(0, 0);
}

void PlayerItemInDoublesMatchHistoryModel::ShowStars(int maxLegNum, int starNum)
{
    // A negative maximum becomes 0, which keeps the clamp's upper bound from falling below its
    // lower one. With a maximum of 2, a `starNum` of 3 gives 2.
    SetStarCount(std::max(maxLegNum, 0));
    SetWonStars(std::clamp(starNum, 0, StarCount()));
}

void PlayerItemInDoublesMatchHistoryModel::OpenProfile(const PlayerValue& player) const
{
    PlayerProfiles::OpenFetched(player);
}

} // namespace kemu::ui
