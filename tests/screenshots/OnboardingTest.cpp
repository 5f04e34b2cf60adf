/*
 * Pictures the app from its start to the entry of the sign-up code, then a store that fails and
 * two password panels. The tests that call Start set the device's culture first, from the locale
 * that the fixture has selected, so that the app comes up in the language of the run.
 */
#include "Screenshots.h"
#include "foundation/localization/LocalizationSettings.h"
#include "platform/ProcessState.h"
#include "platform/desktop/LocalStore.h"
#include "support/platform/FakeDevice.h"

namespace kemu::test {
namespace {

using Onboarding = Screenshots;

TEST_F(Onboarding, FromTheSplashToTheCode)
{
    UseDeviceCulture(LocalizationSettings::SelectedLocale().Code);
    app.Start();
    app.WaitFor("spinner");
    Shoot();
    app.WaitFor("PanelFirstBootLanguageSelect");
    Shoot();

    app.Tap("buttonNext");
    // The same panel is pictured before and after it is filled; the state keeps the second file
    // from overwriting this one.
    Shoot(u"empty"_s);
    app.Fill("inputMailAddress", u"mika@example.com"_s);
    app.Fill("inputPassword", u"dart"_s);
    Shoot();

    app.Tap("buttonCreateAccount");
    app.Tap("tglCheck");
    Shoot();
    app.Tap("buttonNext");
    app.Fill("mailAddressInput", u"newcomer@"_s);
    Shoot();

    app.Type("mailAddressInput", u"newcomer@example.com"_s);
    app.Type("passwordInput", u"first-darts"_s);
    app.Tap("buttonSignUp");
    app.Type("authenticationCodeInput", u"180"_s);
    Shoot();
}

// The store's start ends over the splash, before the version check does.
TEST_F(Onboarding, AStoreThatCannotStart)
{
    const auto store = std::make_shared<LocalStore>();
    // The failure is set and the store provided before Start, since the app initializes the store
    // while starting.
    store->FailInitialization(u"no account"_s);
    Service<IStore>::Provide(store);
    UseDeviceCulture(LocalizationSettings::SelectedLocale().Code);
    app.Start();
    app.WaitFor("PanelMessageModal");
    Shoot(u"store"_s);
}

TEST_F(Onboarding, PasswordNotices)
{
    for (const auto& name : {u"PanelCodePasswordInput"_s, u"PanelChangePassword"_s}) {
        app.Open(name);
        Shoot();
    }
}

} // namespace
} // namespace kemu::test
