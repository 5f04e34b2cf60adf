#pragma once

#include "domain/player/Player.h"
#include "domain/social/PlayerRelationShip.h"
#include "ui/navigation/PanelParam.h"

#include <functional>

namespace kemu::ui {

/// `PlayerProfiles::Open` opens the profile with it.
struct PlayerProfileParam : IPanelParam
{
    static constexpr auto PanelName = "PanelPlayerProfile"_L1;

    using OnRelationShipChangedDelegate = std::function<void(int playerId, domain::PlayerRelationShip)>;

    domain::PlayerPtr Player;
    /// Set when the block list opens the profile.
    bool IsBlockList = false;
    /// As far as the opener knows.
    domain::PlayerRelationShip RelationShip = domain::PlayerRelationShip::None;
    OnRelationShipChangedDelegate OnRelationShipChanged = nullptr;
};

} // namespace kemu::ui
