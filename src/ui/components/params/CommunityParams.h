#pragma once

#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

/// For "PanelFriend".
struct FriendParam : IPanelParam
{
    /// The search text to start with.
    QString SearchString{};
};

/// For "PanelBlockList".
struct BlockListParam : IPanelParam
{
    /// The search text to start with.
    QString SearchString{};
};

} // namespace kemu::ui
