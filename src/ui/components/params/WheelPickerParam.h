#pragma once

#include "platform/Task.h"
#include "ui/navigation/PanelParam.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace kemu::ui {

/// The functions of Pickers.h open the picker with it.
struct WheelPickerParam : IPanelParam
{
    static constexpr auto PanelName = "PanelWheelPicker"_L1;
    static constexpr auto ShowAnimationName = "ShowPicker"_L1;
    static constexpr auto HideAnimationName = "HidePicker"_L1;

    /// For each wheel the index of the picked text; none where it stood on "--".
    using Picks = std::vector<std::optional<int>>;

    /// The texts of each wheel, which the picker puts after its "--".
    std::vector<QStringList> Wheels;
    /// Stands between two wheels.
    QString Separator{};
    CompletionSource<Picks> Answer{};
};

} // namespace kemu::ui
