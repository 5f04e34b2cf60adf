/*
 * Picks the status name and mark colour for a player, overriding the stored status for the current
 * player.
 */
#include "ui/screens/records/playerdetail/PlayerStatusViewModel.h"

#include "application/ApplicationMemoryCache.h"
#include "platform/Checked.h"
#include "ui/components/display/Colors.h"

namespace kemu::ui {

void PlayerStatusViewModel::Bind(const domain::PlayerPtr& player)
{
    using enum domain::PlayerStatus;
    const bool isCurrent = Require(player) == *application::ApplicationMemoryCache::CurrentPlayer();
    // Local wins here even if the current player's own record says Inactive.
    const domain::PlayerStatus status = isCurrent ? Local : player->PlayerStatus;
    SetStatusName(domain::NameOf(status));
    SetMarkColor(status == Inactive ? QColor(Qt::transparent) : PlayerStatusExtensions::Color(status));
}

} // namespace kemu::ui
