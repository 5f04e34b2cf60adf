#pragma once

#include "domain/account/User.h"
#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

/// For "Panel_QRScan".
struct QRScanParam : IPanelParam
{
    domain::UserPtr User = nullptr;
};

} // namespace kemu::ui
