#pragma once

#include "ui/components/credentials/MailAddressInput.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

/// The first screen of a change of credentials: it takes the address to which a code is mailed.
class AddressPanel : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::MailAddressInput* inputMailAddress READ InputMailAddress CONSTANT FINAL)

public:
    MailAddressInput* InputMailAddress() const { return _inputMailAddress.get(); }

    /// Does nothing unless the field shows an address.
    Q_INVOKABLE void Send()
    {
        if (const auto address = _inputMailAddress->Value()) {
            Forget(SendAsync(*address));
        }
    }

    Q_INVOKABLE static void Back() { Forget(Panels().BackAsync(Transitions::SlideOut, true)); }

private:
    virtual Task<> SendAsync(domain::EmailAddress address) = 0;

    std::shared_ptr<MailAddressInput> _inputMailAddress = MakeViewModel<MailAddressInput>();
};

} // namespace kemu::ui
