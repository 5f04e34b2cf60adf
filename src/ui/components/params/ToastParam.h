#pragma once

#include "domain/player/Player.h"
#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

/// For "PanelToaster", which shows one more toast with every opening; `Toaster` opens it.
struct ToastParam : IPanelParam
{
    domain::PlayerPtr Player;
    int RoomId = 0;
};

} // namespace kemu::ui
