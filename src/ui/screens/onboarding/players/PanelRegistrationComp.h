#pragma once

#include "ui/components/players/PlayerValue.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// Greets the player that has just been created. The only way on is home.
class PanelRegistrationComp : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(kemu::ui::PlayerValue, player, Player)

public:
    static constexpr auto PanelName = "PanelRegistrationComp"_L1;

    Q_INVOKABLE static void Next();

protected:
    void OnOpen(const PanelParam& param) override;
};

} // namespace kemu::ui
