#include "ui/screens/onboarding/signup/PanelSignUpPolicy.h"

#include "foundation/localization/LocalizationSettings.h"
#include "platform/Browser.h"
#include "platform/BuildSettings.h"
#include "ui/navigation/PanelManager.h"

namespace kemu::ui {

QString PanelSignUpPolicy::GetTermsOfUseURL()
{
    // The language without its region or script, so both kinds of Chinese share a page.
    const QString language = LocalizationSettings::SelectedLocale().Code.section(u'-', 0, 0);
    return BuildSettings::Current().TermsOfUsePage.For(language);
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
    Forget(Panels().OpenAsync(u"PanelSignUp"_s, {}, _account));
}

void PanelSignUpPolicy::Back()
{
    Forget(Panels().BackAsync(u"SlideOutWithSceneBackground"_s, true));
}

} // namespace kemu::ui
