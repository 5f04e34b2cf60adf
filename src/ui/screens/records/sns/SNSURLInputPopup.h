#pragma once

#include "ui/screens/records/sns/SNSPopup.h"

namespace kemu::ui {

/// Asks for the address of the player's page on a service. `SNSURLInputPopupView` draws it.
class SNSURLInputPopup : public kemu::ui::SNSPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")

public:
    using OnCloseDelegate = std::function<void(const QString& url)>;
    using URLValidatorDelegate = std::function<bool(const QString& url)>;

    /// `onClose` receives the saved address or, when none was saved, the link's own. Without a validator
    /// every text is accepted.
    void Show(const domain::ISNS& sns, OnCloseDelegate onClose, URLValidatorDelegate urlValidator);

    /// A rejected address is answered with a message, and the popup stays.
    Q_INVOKABLE void Save(const QString& urlText);

signals:
    void prefilled(const QString& urlText);

private:
    URLValidatorDelegate _urlValidator;
    /// Shared with the close callback of the same `Show`, which a later one may overtake.
    std::shared_ptr<QString> _url;
};

} // namespace kemu::ui
