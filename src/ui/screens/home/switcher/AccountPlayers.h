#pragma once

#include "ui/components/players/PlayerRoster.h"
#include "ui/screens/home/switcher/PlayerSlot.h"

#include <vector>

/// What the player switcher and the switch screen do with the signed-in user's players.
namespace kemu::ui::AccountPlayers {

/// In the account's order. The current player is the latest copy.
std::vector<PlayerSlot> SlotsOf(domain::BoardSize size);

/// The position in `PlayerRoster::Tabs`: 13.2-inch for every size but 15.5-inch.
int TabOf(const domain::Player& player);

void SwitchTo(const domain::Player& player);

} // namespace kemu::ui::AccountPlayers
