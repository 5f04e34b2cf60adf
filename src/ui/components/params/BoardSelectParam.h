#pragma once

#include "domain/account/User.h"
#include "domain/player/BoardSize.h"
#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

/// The defaults are those for an account that has no player yet.
struct BoardSelectParam : IPanelParam
{
    static constexpr auto PanelName = "PanelBoardSelect"_L1;

    domain::UserPtr User = nullptr;
    /// The size that is selected at first.
    domain::BoardSize BoardSize = domain::BoardSize::Inch155;
    bool IsShowBackBtn = false;
    bool IsCreate155Player = true;
    bool IsCreate132Player = true;
};

} // namespace kemu::ui
