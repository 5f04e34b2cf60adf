#pragma once

#include "domain/player/Player.h"

#include <array>
#include <vector>

/// The signed-in user's players, by board size.
namespace kemu::ui::PlayerRoster {

/// For each board size.
inline constexpr int PlayerEntryLimit = 5;
/// In the order of `BoardTabs`.
inline constexpr std::array Tabs{domain::BoardSize::Inch155, domain::BoardSize::Inch132};

/// In the account's order.
std::vector<domain::PlayerPtr> PlayersOf(domain::BoardSize size);

bool HasRoomFor(domain::BoardSize size);

/// Leads to the registration of a further player.
void OpenBoardSelect(domain::BoardSize preselected);

} // namespace kemu::ui::PlayerRoster
