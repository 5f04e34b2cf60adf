#pragma once

#include "ui/navigation/viewmodel/ViewModel.h"

namespace kemu::ui {

/// The round axis of the trend chart: a grid of 1 to 20 divisions, each with its round's number.
///
/// Drawn by `RoundRuler { model: ... }`.
class VerticalRuler : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(int, rulers, Rulers)

public:
    static constexpr int MaxRulers = 20;

    VerticalRuler() { SetRulers(MaxRulers); }

    /// Throws `ArgumentOutOfRange` outside 1 to 20.
    void SetRulerCount(int count);
};

} // namespace kemu::ui
