#pragma once

#include "domain/player/Player.h"
#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

/// The toaster shows one more toast with every opening; `Toaster` opens it.
struct ToastParam : IPanelParam
{
    static constexpr auto PanelName = "PanelToaster"_L1;

    domain::PlayerPtr Player;
    int RoomId = 0;
};

} // namespace kemu::ui
