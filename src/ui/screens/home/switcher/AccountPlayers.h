#pragma once

#include "ui/screens/home/switcher/PlayerSlot.h"

#include <array>
#include <vector>

/// What the player switcher and the switch screen do with the signed-in user's players.
namespace kemu::ui::AccountPlayers {

/// For each board size.
inline constexpr int PlayerEntryLimit = 5;

inline constexpr std::array Tabs{domain::BoardSize::Inch155, domain::BoardSize::Inch132};

/// In the account's order. The current player is the latest copy.
std::vector<PlayerSlot> SlotsOf(domain::BoardSize size);

/// The position in `Tabs`: 13.2-inch for every size but 15.5-inch.
int TabOf(const domain::Player& player);

bool HasRoomFor(domain::BoardSize size);

void SwitchTo(const domain::Player& player);

/// Leads to the registration of a further player.
void OpenBoardSelect(domain::BoardSize preselected);

} // namespace kemu::ui::AccountPlayers
