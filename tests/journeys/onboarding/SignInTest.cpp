/*
 * Checks what the sign-in form accepts, how it reports failures and where a successful sign-in
 * leads. Some tests open the panel directly, others come through the first start's language
 * screen. The last one goes on to account creation, to read the device's language and country from
 * the request that was sent.
 */
#include "Onboarding.h"

namespace kemu::test {
namespace {

namespace Error = LocalizeKey::Error;

using SignIn = Onboarding;

TEST_F(SignIn, OnlyAValidAddressAndPasswordCanBeSent)
{
    app.Open(u"PanelSignIn"_s);
    app.Fill("inputMailAddress", u"mika@"_s);
    EXPECT_EQ(app.Text("inputMailAddress/error"), ErrorText(Error::InvalidMailAddress));
    // Spaces around an address are tolerated, whereas those in a password count as characters.
    app.Fill("inputMailAddress", u" mika@example.com "_s);
    EXPECT_FALSE(app.IsShown("inputMailAddress/error"));

    // Six to 15 characters pass: 5 and 16 are refused, and " 1234 " is valid because its two
    // spaces make six.
    const std::vector<std::pair<QString, bool>> passwords{
        {u"12345"_s, false},          {u"123456"_s, true}, {u"1234567890123456"_s, false},
        {u"123456789012345"_s, true}, {u" 1234 "_s, true},
    };
    for (const auto& [password, isValid] : passwords) {
        app.Type("inputPassword", password);
        EXPECT_EQ(app.IsEnabled("buttonSignIn"), isValid) << password;
        // The button reacts while typing, but the error waits until Tab leaves the field.
        EXPECT_FALSE(app.IsShown("inputPassword/error")) << password;
        app.PressKey(Qt::Key_Tab);
        EXPECT_EQ(app.IsShown("inputPassword/error"), !isValid) << password;
    }

    // The last password of the loop was valid, so the address alone disables the button here.
    app.Type("inputMailAddress", u"mika"_s);
    EXPECT_FALSE(app.IsEnabled("buttonSignIn"));
}

TEST_F(SignIn, FailuresAreExplainedAndTheFormStays)
{
    StartAndReachSignIn();
    SignInWith(DemoAccount.Email, u"not-this-one"_s);
    EXPECT_EQ(app.DismissMessage(), ErrorText(Error::Notauthorized));

    // The credentials are right this time; the refused live channel by itself makes the sign-in
    // fail.
    sandbox.Control(u"refuseLive"_s);
    SignInWith(DemoAccount.Email, DemoAccount.Password);
    EXPECT_EQ(app.DismissMessage(), ErrorText(Error::NetworkBroken));
    EXPECT_EQ(app.FrontPanel(), u"PanelSignIn"_s);
}

TEST_F(SignIn, AnAccountWithPlayersChoosesOne)
{
    StartAndReachSignIn();
    SignInWith(u" "_s + DemoAccount.Email, DemoAccount.Password);
    app.WaitFor("PanelPlayerSelect");
}

TEST_F(SignIn, TheDevicesLanguageAndCountryAreSentEvenAfterAnEarlyPress)
{
    UseDeviceCulture(u"fr-FR"_s);
    const auto panel = Await(ui::Panels().OpenAsync(u"PanelSignIn"_s));
    // Invoked directly as soon as the panel has opened, with no wait in between, so the press
    // comes as early as it can.
    QMetaObject::invokeMethod(panel.get(), "CreateAccount");
    app.Tap("tglCheck");
    app.Tap("buttonNext");
    app.Type("mailAddressInput", u"lea@example.com"_s);
    app.Type("passwordInput", u"bonjour"_s);
    app.Tap("buttonSignUp");

    const Json sent = sandbox.LastVariables(u"SignUp"_s)["input"];
    EXPECT_EQ(sent["language_code"], "fr");
    EXPECT_EQ(sent["country_code"], "FR");
}

} // namespace
} // namespace kemu::test
