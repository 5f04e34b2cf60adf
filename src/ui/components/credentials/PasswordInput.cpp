/*
 * Lets the constructor of the domain password judge the untrimmed text, and hands the password or
 * nullopt to the owner's delegate.
 */
#include "ui/components/credentials/PasswordInput.h"

#include "domain/Exceptions.h"
#include "foundation/localization/LocalizeKey.h"

namespace kemu::ui {

PasswordInput::PasswordInput() : CredentialInput(LocalizeKey::Error::InvalidPasswordRules) {}

std::optional<domain::UserPassword> PasswordInput::Value() const
{
    try {
        return domain::UserPassword(Text());
    } catch (const domain::InvalidPassword&) {
        return std::nullopt;
    }
}

void PasswordInput::ClickForgotPwd() const
{
    if (ClickForgotPwdDelegate) {
        ClickForgotPwdDelegate();
    }
}

void PasswordInput::Report()
{
    // Calling an empty std::function throws, so the test lets an owner leave the delegate unset.
    if (InputEndEditDelegate) {
        InputEndEditDelegate(Value());
    }
}

} // namespace kemu::ui
