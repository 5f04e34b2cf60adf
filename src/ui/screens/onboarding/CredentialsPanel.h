#pragma once

#include "domain/account/UserSession.h"
#include "ui/components/credentials/MailAddressInput.h"
#include "ui/components/credentials/PasswordInput.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// A screen that asks for an address and a password, and makes a session of them.
class CredentialsPanel : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(kemu::ui::MailAddressInput* inputMailAddress READ InputMailAddress CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::PasswordInput* inputPassword READ InputPassword CONSTANT FINAL)
    Q_PROPERTY(bool complete READ IsComplete NOTIFY completeChanged FINAL)

public:
    MailAddressInput* InputMailAddress() const { return _inputMailAddress.get(); }
    PasswordInput* InputPassword() const { return _inputPassword.get(); }
    bool IsComplete() const { return _inputMailAddress->IsValid() && _inputPassword->IsValid(); }

signals:
    void completeChanged();

protected:
    CredentialsPanel();

    /// Of what the fields show. Throws `MissingValue` unless the form is complete.
    domain::UserSessionPtr MakeSession(const domain::LocalizeLocale& locale,
                                       const domain::LocalizeCountry& country) const;

private:
    std::shared_ptr<MailAddressInput> _inputMailAddress = MakeViewModel<MailAddressInput>();
    std::shared_ptr<PasswordInput> _inputPassword = MakeViewModel<PasswordInput>();
};

} // namespace kemu::ui
