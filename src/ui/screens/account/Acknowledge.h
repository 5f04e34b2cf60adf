#pragma once

#include "foundation/localization/LabelKeys.h"
#include "ui/components/PanelUtility.h"

namespace kemu::ui {

/// Opens a message whose button says OK.
inline Task<std::shared_ptr<Panel>> Acknowledge(const LocalizedString& message, ModalAction action = {})
{
    return PanelUtility::OpenMessageModal(message, {Table::Label, LocalizeKey::Label::OK}, std::move(action));
}

} // namespace kemu::ui
