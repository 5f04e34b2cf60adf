#include "ui/screens/onboarding/signin/PanelSignIn.h"

#include "storage/PpUserSessionRepository.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/credentials/AttendedSignIn.h"
#include "ui/components/params/PasswordChangeParam.h"
#include "ui/screens/onboarding/Route.h"
#include "ui/screens/onboarding/signin/DeviceDefaults.h"

namespace kemu::ui {
namespace {

std::optional<SignInParam> StoredValues()
{
    try {
        const auto session = storage::PpUserSessionRepository::Create()->Get().UserSession;
        return SignInParam{.EmailAddress = session->EmailAddress,
                           .Password = session->Password,
                           .Locale = session->Locale,
                           .Country = session->Country};
    } catch (const Exception&) {
        return std::nullopt;
    }
}

} // namespace

void PanelSignIn::OnCreated()
{
    InputPassword()->ClickForgotPwdDelegate = Callback(this, &PanelSignIn::ForgotPassword);
}

void PanelSignIn::OnOpen(const PanelParam& param)
{
    if (param.As<NullParam>() == nullptr) {
        Show(RequireParam<Param>(param));
    } else if (const auto stored = StoredValues()) {
        Show(*stored);
    } else {
        Show({.Locale = SelectedLanguage(), .Country = _localizeCountry});
        _deviceDefaults = LoadCountries();
    }
}

void PanelSignIn::Show(const Param& values)
{
    InputMailAddress()->SetText(values.EmailAddress ? values.EmailAddress->Value() : QString());
    InputPassword()->SetText(values.Password ? values.Password->Value() : QString());
    _localizeLocale = values.Locale;
    _localizeCountry = values.Country;
}

Task<> PanelSignIn::LoadCountries()
{
    if (const auto defaults = co_await DeviceDefaults::AdoptAsync()) {
        _localizeLocale = defaults->Locale;
        _localizeCountry = {defaults->Country.ShortenedTo2Name};
    }
}

void PanelSignIn::SignIn()
{
    if (IsComplete()) {
        Forget(SignInAsync());
    }
}

Task<> PanelSignIn::SignInAsync()
{
    const PanelUtility::LoadingScope loading;
    co_await _deviceDefaults;
    const auto session = MakeSession(_localizeLocale, _localizeCountry);
    try {
        const Route route = Route::AfterSignIn(co_await AttendedSignInAsync(session));
        co_await Panels().OpenAsync(route.PanelName, route.Animation, route.Param, route.Option);
    } catch (const application::NotVerifiedEmail&) {
        Forget(Panels().OpenAsync(u"PanelCodeInput"_s, {}, CodeInputParam{.Session = session}));
    }
}

Task<> PanelSignIn::CreateAccountAsync()
{
    co_await _deviceDefaults;
    co_await Panels().OpenAsync(u"PanelSignUpPolicy"_s, {},
                                SignUpParam{.Locale = _localizeLocale, .Country = _localizeCountry});
}

void PanelSignIn::ForgotPassword()
{
    Forget(Panels().OpenAsync(
        u"PanelPasswordChange"_s, u"SlideIn"_s,
        PasswordChangeParam{.EmailAddress = InputMailAddress()->Text(), .IsForgetPassword = true}));
}

} // namespace kemu::ui
