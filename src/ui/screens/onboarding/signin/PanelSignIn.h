#pragma once

#include "platform/Task.h"
#include "ui/components/params/PanelNames.h"
#include "ui/screens/onboarding/CredentialsPanel.h"
#include "ui/screens/onboarding/Params.h"

namespace kemu::ui {

/// Opened without a parameter, it offers the stored session, if there is one.
class PanelSignIn : public kemu::ui::CredentialsPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Param = SignInParam;
    static constexpr auto PanelName = PanelNames::SignIn;

    Q_INVOKABLE void SignIn();
    Q_INVOKABLE void CreateAccount() { Forget(CreateAccountAsync()); }

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;

private:
    void Show(const Param& values);
    Task<> LoadCountries();
    Task<> SignInAsync();
    Task<> CreateAccountAsync();
    void ForgotPassword();

    domain::LocalizeLocale _localizeLocale = domain::LocalizeLocale::EnglishLocale();
    domain::LocalizeCountry _localizeCountry;
    /// A press waits for it, so that no session is made without a country.
    Task<> _deviceDefaults = CompletedTask();
};

} // namespace kemu::ui
