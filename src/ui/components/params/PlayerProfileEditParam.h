#pragma once

#include "domain/player/PlayerProfile.h"
#include "ui/navigation/PanelParam.h"

#include <functional>

namespace kemu::ui {

/// For "PanelPlayerProfileEdit".
struct PlayerProfileEditParam : IPanelParam
{
    using OnUpdateDelegate = std::function<void(const domain::PlayerProfile&)>;

    /// The current player's.
    domain::PlayerProfile Profile;
    /// Is given the profile once it is saved.
    OnUpdateDelegate OnUpdate = nullptr;
};

} // namespace kemu::ui
