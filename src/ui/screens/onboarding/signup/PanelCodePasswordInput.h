#pragma once

#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// Only informs; no other screen leads here.
class PanelCodePasswordInput : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
};

} // namespace kemu::ui
