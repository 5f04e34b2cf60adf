#pragma once

#include "platform/Task.h"
#include "ui/navigation/PanelParam.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace kemu::ui {

/// For "PanelWheelPicker"; the functions of Pickers.h open it.
struct WheelPickerParam : IPanelParam
{
    /// For each wheel the index of the picked text; none where it stood on "--".
    using Picks = std::vector<std::optional<int>>;

    /// The texts of each wheel, which the picker puts after its "--".
    std::vector<QStringList> Wheels;
    /// Stands between two wheels.
    QString Separator{};
    CompletionSource<Picks> Answer{};
};

} // namespace kemu::ui
