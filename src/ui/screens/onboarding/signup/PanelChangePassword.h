#pragma once

#include "ui/navigation/PanelManager.h"

namespace kemu::ui {

/// Only informs; no other screen leads here. Passwords are changed in `PanelPasswordChange`.
class PanelChangePassword : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    Q_INVOKABLE void Back() { Forget(Panels().BackAsync(u"SlideOut"_s, true)); }
};

} // namespace kemu::ui
