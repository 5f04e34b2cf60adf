#pragma once

#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// Only informs; no other screen leads here.
class PanelCodePasswordInput : public kemu::ui::Panel
{
    Q_OBJECT

public:
    static constexpr auto PanelName = "PanelCodePasswordInput"_L1;
    QML_ELEMENT
    QML_UNCREATABLE("")
};

} // namespace kemu::ui
