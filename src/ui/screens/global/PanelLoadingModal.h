#pragma once

#include "ui/components/params/PanelNames.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// The loading indicator. It keeps all input from the screens beneath it.
class PanelLoadingModal : public kemu::ui::Panel
{
    Q_OBJECT

public:
    static constexpr auto PanelName = PanelNames::LoadingModal;
};

} // namespace kemu::ui
