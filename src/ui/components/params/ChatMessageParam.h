#pragma once

#include "domain/social/Chat.h"
#include "ui/navigation/PanelParam.h"

#include <functional>
#include <optional>

namespace kemu::ui {

/// The chat screen is a global panel that opens with "SlideUp".
struct ChatMessageParam : IPanelParam
{
    static constexpr auto PanelName = "PanelChatMessage"_L1;

    domain::ChatInfo ChatInfo;
    /// Called once, when the player leaves the room, with the newest line that the room shows, if any.
    std::function<void(const std::optional<QString>& newest)> OnClose = nullptr;
};

} // namespace kemu::ui
