#include "ui/screens/onboarding/signup/PanelSignUpPolicy.h"

#include "platform/Browser.h"
#include "platform/BuildSettings.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/onboarding/signup/PanelSignUp.h"
#include "usecases/account/Links.h"

namespace kemu::ui {

QString PanelSignUpPolicy::GetTermsOfUseURL()
{
    return usecases::Links::InSelectedLanguage(BuildSettings::Current().TermsOfUsePage);
}

void PanelSignUpPolicy::OnOpen(const PanelParam& param)
{
    if (const auto* account = param.As<Param>()) {
        _account = *account;
    }
    SetAgreed(false);
}

void PanelSignUpPolicy::OpenTermsOfUse()
{
    Browser::Open(GetTermsOfUseURL());
}

void PanelSignUpPolicy::Next()
{
    Forget(Panels().OpenAsync(PanelSignUp::PanelName, {}, _account));
}

void PanelSignUpPolicy::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideOutWithSceneBackground, true));
}

} // namespace kemu::ui
