/*
 * Carries the user, null by default, to the panel named `Panel_QRScan`.
 */
#pragma once

#include "domain/account/User.h"
#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

struct QRScanParam : IPanelParam
{
    static constexpr auto PanelName = "Panel_QRScan"_L1;

    domain::UserPtr User = nullptr;
};

} // namespace kemu::ui
