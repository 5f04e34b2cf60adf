/*
 * Declares the code screen of a password change, which adds a password input to the code that its
 * base class handles.
 */
#pragma once

#include "ui/components/credentials/PasswordInput.h"
#include "ui/screens/account/credentials/CodePanel.h"

namespace kemu::ui {

/// Takes the mailed code together with the new password.
class PanelPasswordChangeCode : public kemu::ui::CodePanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::PasswordInput* inputPassword READ InputPassword CONSTANT FINAL)

public:
    static constexpr auto PanelName = "PanelPasswordChangeCode"_L1;

    struct Param : IPanelParam
    {
        // The address the code was mailed to; a resend goes there as well.
        domain::EmailAddress Email;
        /// Ends at the sign-in screen, not at home.
        bool IsForgetPassword = false;
    };

    PasswordInput* InputPassword() const { return _inputPassword.get(); }

protected:
    void OnOpen(const PanelParam& param) override;
    // The typed password does not stay in the input once the screen is hidden.
    void OnHidden() override { _inputPassword->SetText({}); }

private:
    Task<> ChangeAsync() override;
    Task<bool> RequestCodeAsync() override;

    // False for a forgotten password, even if the address is the stored one.
    bool IsForStoredSession() const;

    // Made once with the panel, which lets the property be CONSTANT; later openings only clear its
    // text.
    std::shared_ptr<PasswordInput> _inputPassword = MakeViewModel<PasswordInput>();
    bool _isForgetPassword = false;
};

} // namespace kemu::ui
