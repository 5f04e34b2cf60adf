#pragma once

namespace kemu::ui {

/// From back to front. A sorting order counts only within its layer.
enum class PanelLayer
{
    Screen,
    Loading,
    Modal,
    /// Takes neither the focus nor the input that its own controls leave.
    Toast,
};

} // namespace kemu::ui
