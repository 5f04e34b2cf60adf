#pragma once

#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

struct FriendParam : IPanelParam
{
    static constexpr auto PanelName = "PanelFriend"_L1;

    /// The search text to start with.
    QString SearchString{};
};

struct BlockListParam : IPanelParam
{
    static constexpr auto PanelName = "PanelBlockList"_L1;

    /// The search text to start with.
    QString SearchString{};
};

} // namespace kemu::ui
