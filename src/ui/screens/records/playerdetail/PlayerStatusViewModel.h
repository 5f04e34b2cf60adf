#pragma once

#include "domain/player/Player.h"
#include "ui/navigation/viewmodel/ViewModel.h"

#include <QColor>

namespace kemu::ui {

/// Behind a `PlayerStatusView`: whether a player is playing locally or online.
class PlayerStatusViewModel : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    KEMU_PROPERTY(QString, statusName, StatusName)
    // Transparent for an inactive player, who has no mark.
    KEMU_PROPERTY(QColor, markColor, MarkColor)

public:
    /// The current player is always local. Throws when there is none.
    void Bind(const domain::PlayerPtr& player);
};

} // namespace kemu::ui
