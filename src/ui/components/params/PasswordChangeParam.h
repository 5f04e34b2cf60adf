#pragma once

#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

struct PasswordChangeParam : IPanelParam
{
    static constexpr auto PanelName = "PanelPasswordChange"_L1;

    /// As typed; it need not be an address.
    QString EmailAddress = {};
    bool IsForgetPassword = false;
};

} // namespace kemu::ui
