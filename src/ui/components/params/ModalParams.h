#pragma once

#include "ui/navigation/PanelParam.h"

#include <functional>
#include <optional>

namespace kemu::ui {

/// What a modal's button does. May be empty.
using ModalAction = std::function<void()>;

struct MessageModalParam : IPanelParam
{
    static constexpr auto PanelName = "PanelMessageModal"_L1;

    QString Message;
    QString ButonLabel;
    ModalAction OnClickButton = nullptr;
    /// The link is shown only with a label.
    std::optional<QString> URLButonLabel = std::nullopt;
    ModalAction OnClickURLButton = nullptr;
};

struct SelectMessageModalParam : IPanelParam
{
    static constexpr auto PanelName = "PanelSelectMessageModal"_L1;

    QString Message;
    QString PositiveLabel;
    QString NegativeLabel;
    ModalAction OnClickPositiveAction = nullptr;
    ModalAction OnClickNegativeAction = nullptr;
    bool IsPositiveClose = true;
    bool IsNegativeClose = true;
};

} // namespace kemu::ui
