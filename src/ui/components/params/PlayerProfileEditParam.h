#pragma once

#include "domain/player/PlayerProfile.h"
#include "ui/navigation/PanelParam.h"

#include <functional>

namespace kemu::ui {

struct PlayerProfileEditParam : IPanelParam
{
    static constexpr auto PanelName = "PanelPlayerProfileEdit"_L1;

    using OnUpdateDelegate = std::function<void(const domain::PlayerProfile&)>;

    /// The current player's.
    domain::PlayerProfile Profile;
    /// Is given the profile once it is saved.
    OnUpdateDelegate OnUpdate = nullptr;
};

} // namespace kemu::ui
