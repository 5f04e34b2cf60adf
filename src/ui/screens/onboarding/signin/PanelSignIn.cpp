#include "ui/screens/onboarding/signin/PanelSignIn.h"

#include "storage/PpUserSessionRepository.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/credentials/AttendedSignIn.h"
#include "ui/components/params/PasswordChangeParam.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/onboarding/Route.h"
#include "ui/screens/onboarding/signin/DeviceDefaults.h"
#include "ui/screens/onboarding/signup/PanelCodeInput.h"
#include "ui/screens/onboarding/signup/PanelSignUpPolicy.h"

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
        Forget(Panels().OpenAsync(PanelCodeInput::PanelName, {}, CodeInputParam{.Session = session}));
    }
}

Task<> PanelSignIn::CreateAccountAsync()
{
    co_await _deviceDefaults;
    co_await Panels().OpenAsync(PanelSignUpPolicy::PanelName, {},
                                SignUpParam{.Locale = _localizeLocale, .Country = _localizeCountry});
}

void PanelSignIn::ForgotPassword()
{
    Forget(Panels().OpenAsync(
        PasswordChangeParam{.EmailAddress = InputMailAddress()->Text(), .IsForgetPassword = true},
        Transitions::SlideIn));
}

} // namespace kemu::ui
