#pragma once

#include "domain/account/User.h"
#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

struct PlayerRegistrationParam : IPanelParam
{
    domain::UserPtr User;
    /// Each step fills in its share; the server does not know this player yet.
    domain::PlayerPtr Player;
};

} // namespace kemu::ui
