/*
 * Shows the account's players one tab at a time, starting with the tab of the current player. Each
 * change of tab refills the same row model and works out anew whether a player can be added.
 */
#include "ui/screens/home/switcher/PanelSwitchPlayer.h"

#include "application/ApplicationMemoryCache.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/home/switcher/AccountPlayers.h"

namespace kemu::ui {

void PanelSwitchPlayer::RefreshPlayerList(int tabIndex)
{
    const domain::BoardSize size = At(PlayerRoster::Tabs, tabIndex);
    SetTab(tabIndex);
    _players.Update(AccountPlayers::SlotsOf(size));
    SetCanAdd(PlayerRoster::HasRoomFor(size));
}

void PanelSwitchPlayer::PlayerSwitch(const PlayerValue& player)
{
    // A row without a player makes `Require` throw before anything is switched or opened.
    AccountPlayers::SwitchTo(Require(player.Player));
    Forget(Panels().OpenAsync(PanelNames::DashBoard, {}, {}, PanelOpenOption::WithAllClearHistory));
}

void PanelSwitchPlayer::AddPlayer() const
{
    // Uses the tab of the last refresh, so the new player starts with the board size being looked
    // at.
    PlayerRoster::OpenBoardSelect(At(PlayerRoster::Tabs, _tab));
}

void PanelSwitchPlayer::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideDown, true));
}

void PanelSwitchPlayer::OnOpen(const PanelParam& /*param*/)
{
    SetIsPlayerDeleteMode(false);
    RefreshPlayerList(AccountPlayers::TabOf(*application::ApplicationMemoryCache::CurrentPlayer()));
}

} // namespace kemu::ui
