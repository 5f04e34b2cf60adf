/*
 * Enters the onboarding screens in the panel table, each with the name of the scene it belongs to.
 * Panels entered with the same name share a scene, so the name decides which of them come
 * together.
 */
#include "ui/navigation/PanelTable.h"
#include "ui/screens/onboarding/players/PanelBoardSelect.h"
#include "ui/screens/onboarding/players/PanelPlayerIconRegistration.h"
#include "ui/screens/onboarding/players/PanelPlayerName_KemuId_Registration.h"
#include "ui/screens/onboarding/players/PanelPlayerSelect.h"
#include "ui/screens/onboarding/players/PanelRegistrationComp.h"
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
    // This panel and the next four share the sign-up scene. Creating a panel can have effects of
    // its own, as with the first-boot one above, so work that belongs to a single step should wait
    // until its panel is opened.
    table.Add<PanelSignUpPolicy>(u"SignUp"_s);
    table.Add<PanelSignUp>(u"SignUp"_s);
    table.Add<PanelCodeInput>(u"SignUp"_s);
    table.Add<PanelCodePasswordInput>(u"SignUp"_s);
    table.Add<PanelChangePassword>(u"SignUp"_s);
    // Choosing a player has a scene apart from creating one: `Route::AfterSignIn` leads here when
    // no player is current, and to `PanelBoardSelect` below when the user has no board player.
    table.Add<PanelPlayerSelect>(u"PlayerSelect"_s);
    table.Add<PanelBoardSelect>(u"PlayerRegistration"_s);
    table.Add<PanelPlayerName_KemuId_Registration>(u"PlayerRegistration"_s);
    table.Add<PanelPlayerIconRegistration>(u"PlayerRegistration"_s);
    table.Add<PanelRegistrationComp>(u"PlayerRegistration"_s);
}

} // namespace kemu::ui
