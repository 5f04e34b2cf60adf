/*
 * Announces a change of `complete` whenever the text of either field changes, as its value depends
 * on both, and builds a session from what the fields hold at the time of the call.
 */
#include "ui/screens/onboarding/CredentialsPanel.h"

#include "platform/Checked.h"

namespace kemu::ui {

CredentialsPanel::CredentialsPanel()
{
    connect(InputMailAddress(), &CredentialInput::textChanged, this, &CredentialsPanel::completeChanged);
    connect(InputPassword(), &CredentialInput::textChanged, this, &CredentialsPanel::completeChanged);
}

domain::UserSessionPtr CredentialsPanel::MakeSession(const domain::LocalizeLocale& locale,
                                                     const domain::LocalizeCountry& country) const
{
    const auto address = _inputMailAddress->Value();
    const auto password = _inputPassword->Value();
    // One missing value throws, so no session is made from half a form.
    return std::make_shared<domain::UserSession>(Require(address), Require(password), locale, country);
}

} // namespace kemu::ui
