/*
 * Turns the roster's players of one board size into rows for a list, and switches the current
 * player for the screens that show such rows.
 */
#include "ui/screens/home/switcher/AccountPlayers.h"

#include "application/ApplicationMemoryCache.h"
#include "application/signin/SwitchPlayerUseCase.h"
#include "ui/screens/home/friends/DashBoardFriendList.h"

namespace kemu::ui::AccountPlayers {

namespace Cache = application::ApplicationMemoryCache;

// Gives one row for each player and no free slots; `PlayerSettingModel` pads the result itself.
std::vector<PlayerSlot> SlotsOf(domain::BoardSize size)
{
    std::vector<PlayerSlot> rows;
    for (const domain::PlayerPtr& player : PlayerRoster::PlayersOf(size)) {
        const bool isCurrent = player->ID == Cache::FindCurrentPlayerId();
        rows.push_back({.Player = {isCurrent ? Cache::CurrentPlayer() : player}, .IsCurrent = isCurrent});
    }
    return rows;
}

int TabOf(const domain::Player& player)
{
    return player.Is155Player() ? 0 : 1;
}

void SwitchTo(const domain::Player& player)
{
    // The switch comes first, so that the reload is requested with the new player already current.
    application::SwitchPlayerUseCase::SwitchTo(player.ID);
    DashBoardFriendList::RequestReload();
}

} // namespace kemu::ui::AccountPlayers
