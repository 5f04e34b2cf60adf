#pragma once

#include "domain/customize/PlayerCustomSettings.h"
#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

/// What a my-item screen or a shop opens with. Each screen takes only its own, `CustomizeParam<Screen>`.
template <typename Screen>
struct CustomizeParam : IPanelParam
{
    static constexpr auto PanelName = Screen::PanelName;

    domain::CustomCategory Category = domain::CustomCategory::GameBackground;
    /// The player's choices as the server has them now.
    domain::PlayerCustomSettingsPtr CustomSettings;
    /// The slot shown first.
    domain::CustomItemKey Key;
};

} // namespace kemu::ui
