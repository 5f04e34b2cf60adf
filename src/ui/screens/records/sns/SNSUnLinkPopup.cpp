/*
 * Adds an unlink action to the shared popup.
 */
#include "ui/screens/records/sns/SNSUnLinkPopup.h"

namespace kemu::ui {

void SNSUnLinkPopup::Show(const domain::ISNS& sns, OnUnLinkDelegate onUnLink, OnCloseDelegate onClose)
{
    _onUnLink = std::move(onUnLink);
    Open(sns, std::move(onClose));
}

void SNSUnLinkPopup::UnLink()
{
    if (!IsOpen()) {
        return;
    }
    // Taken out before the call, so the callback can run only once per `Show`.
    if (const auto onUnLink = std::exchange(_onUnLink, {})) {
        onUnLink();
    }
    Hide();
}

} // namespace kemu::ui
