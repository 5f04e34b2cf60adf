#pragma once

#include "ui/screens/records/sns/SNSPopup.h"

namespace kemu::ui {

/// Offers to remove the link to a service. `SNSUnLinkPopupView` draws it.
class SNSUnLinkPopup : public kemu::ui::SNSPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")

public:
    using OnUnLinkDelegate = std::function<void()>;
    using OnCloseDelegate = std::function<void()>;

    /// `onClose` comes whatever the answer, after `onUnLink`.
    void Show(const domain::ISNS& sns, OnUnLinkDelegate onUnLink, OnCloseDelegate onClose);

    Q_INVOKABLE void UnLink();

private:
    OnUnLinkDelegate _onUnLink;
};

} // namespace kemu::ui
