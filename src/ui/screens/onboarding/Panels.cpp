#include "ui/navigation/PanelTable.h"
#include "ui/screens/onboarding/signin/PanelFirstBootLanguageSelect.h"
#include "ui/screens/onboarding/signin/PanelSignIn.h"
#include "ui/screens/onboarding/signup/PanelChangePassword.h"
#include "ui/screens/onboarding/signup/PanelCodeInput.h"
#include "ui/screens/onboarding/signup/PanelCodePasswordInput.h"
#include "ui/screens/onboarding/signup/PanelSignUp.h"
#include "ui/screens/onboarding/signup/PanelSignUpPolicy.h"
#include "ui/screens/onboarding/splash/PanelSplash.h"

namespace kemu::ui {

void ListOnboardingPanels(PanelTable& table)
{
    table.Add<PanelSplash>(u"Splash"_s);
    // Alone in its scene: creating it switches the app to the device's language.
    table.Add<PanelFirstBootLanguageSelect>(u"FirstBoot"_s);
    table.Add<PanelSignIn>(u"SignIn"_s);
    table.Add<PanelSignUpPolicy>(u"SignUp"_s);
    table.Add<PanelSignUp>(u"SignUp"_s);
    table.Add<PanelCodeInput>(u"SignUp"_s);
    table.Add<PanelCodePasswordInput>(u"SignUp"_s);
    table.Add<PanelChangePassword>(u"SignUp"_s);
}

} // namespace kemu::ui
