/*
 * Gives the view page addresses taken from the current build settings and adapted to the selected
 * language, and opens in the browser whatever address it is handed. The getters only work out an
 * address; the view has to pass it to `OpenPage` itself.
 */
#include "ui/screens/home/settings/PanelHelp.h"

#include "platform/Browser.h"
#include "platform/BuildSettings.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "usecases/account/Links.h"

namespace kemu::ui {

using usecases::Links::InSelectedLanguage;

QString PanelHelp::GetTermsOfUseURL()
{
    // Worked out on each call and not stored here, so a later change of language is followed.
    return InSelectedLanguage(BuildSettings::Current().TermsOfUsePage);
}

QString PanelHelp::GetAllGameRulesURL()
{
    return InSelectedLanguage(BuildSettings::Current().GameRulesPage);
}

QString PanelHelp::GetFAQURL()
{
    return InSelectedLanguage(BuildSettings::Current().FaqPage);
}

QString PanelHelp::GetContactUsURL()
{
    return InSelectedLanguage(BuildSettings::Current().ContactPage);
}

QString PanelHelp::GetPrivacyPolisyURL()
{
    return InSelectedLanguage(BuildSettings::Current().PrivacyPolicyPage);
}

QString PanelHelp::GetSpecifiedCommercialTransactionLawURL()
{
    return InSelectedLanguage(BuildSettings::Current().CommercialTransactionsPage);
}

void PanelHelp::OpenPage(const QString& address)
{
    Browser::Open(address);
}

void PanelHelp::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

} // namespace kemu::ui
