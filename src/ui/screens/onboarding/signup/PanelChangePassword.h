#pragma once

#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

/// Only informs; no other screen leads here. Passwords are changed in `PanelPasswordChange`.
class PanelChangePassword : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr auto PanelName = "PanelChangePassword"_L1;

    Q_INVOKABLE void Back() { Forget(Panels().BackAsync(Transitions::SlideOut, true)); }
};

} // namespace kemu::ui
