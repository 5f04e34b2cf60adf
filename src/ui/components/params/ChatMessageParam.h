#pragma once

#include "domain/social/Chat.h"
#include "ui/navigation/PanelParam.h"

#include <functional>

namespace kemu::ui {

/// The chat screen is a global panel that opens with "SlideUp".
struct ChatMessageParam : IPanelParam
{
    static constexpr auto PanelName = "PanelChatMessage"_L1;

    domain::ChatInfo ChatInfo;
    /// Called once, when the player leaves the room.
    std::function<void()> OnClose = nullptr;
};

} // namespace kemu::ui
