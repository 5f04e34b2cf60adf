/*
 * Follows a new account from the first start through terms, address, mailed code and player
 * registration to the home screen, and then checks the side paths. The fixture's helpers each
 * cover one screen and leave the app on the next, so they must run in the order of terms, address,
 * code. The sandbox supplies the mailed codes and is told when to refuse, expire or fail
 * something.
 */
#include "Onboarding.h"
#include "application/SettingKeys.h"
#include "platform/SettingsStore.h"

namespace kemu::test {
namespace {

namespace Error = LocalizeKey::Error;

const QString Address = u"newcomer@example.com"_s;
const QString Password = u"first-darts"_s;

class SignUp : public Onboarding
{
protected:
    // Needs the sign-in panel in front, and ends at the form for address and password.
    void AgreeToTheTerms()
    {
        app.Tap("buttonCreateAccount");
        app.Tap("tglCheck");
        app.Tap("buttonNext");
    }

    // The password is the same in each call, so that a test can sign in with it later or search
    // the console for it.
    void SignUpWith(const QString& address)
    {
        app.Type("mailAddressInput", address);
        app.Type("passwordInput", Password);
        app.Tap("buttonSignUp");
    }

    void EnterCode(const QString& code)
    {
        app.Type("authenticationCodeInput", code);
        app.Tap("buttonNext");
    }
};

TEST_F(SignUp, ANewcomerGetsFromTheFirstStartToTheHomeScreen)
{
    UseDeviceCulture(u"fr-FR"_s);
    app.Start();
    app.WaitFor("PanelFirstBootLanguageSelect");
    // The device's culture, set before the start, preselects country and language.
    EXPECT_TRUE(app.Texts("buttonFlag").contains(u"France"_s));
    EXPECT_TRUE(app.Texts("buttonLanguage").contains(u"français"_s));
    app.Tap("buttonLanguage");
    app.Tap("row=繁体中文");
    app.Tap("buttonFlag");
    app.Tap("row=Albania");
    app.Tap("buttonNext");

    app.Tap("buttonCreateAccount");
    app.Tap("buttonTermsOfUse");
    // The language picked a moment ago already decides which terms are opened, before any account
    // exists.
    EXPECT_TRUE(OpenedPages().value(0).path().startsWith(u"/zh/"_s));
    app.Tap("tglCheck");
    app.Tap("buttonNext");

    // The form stays after the refusal, so the next call can type over the address.
    SignUpWith(DemoAccount.Email);
    EXPECT_EQ(app.DismissMessage(), ErrorText(Error::UserAlreadyExist));
    SignUpWith(Address);
    const Json sent = sandbox.LastVariables(u"SignUp"_s)["input"];
    // The picks on the first screen win over the device's fr-FR: zh-Hant and AL are sent.
    EXPECT_EQ(sent["language_code"], "zh-Hant");
    EXPECT_EQ(sent["country_code"], "AL");

    EnterCode(u"wrong!"_s);
    EXPECT_EQ(app.DismissMessage(), ErrorText(Error::WrongAuthCode));
    // Expiring comes before the code is entered, so even the code that was really mailed is
    // refused.
    sandbox.Control(u"expireCodes"_s);
    EnterCode(sandbox.MailedCode(Address));
    EXPECT_EQ(app.DismissMessage(), ErrorText(Error::AuthCodeExpired));

    // The request itself succeeds here; the false inside the answer is what must be reported as a
    // failure. The answer serves once, and the second tap gets through.
    sandbox.AnswerData(u"ResendActivationEmail"_s, {{"resend_activation_email", {{"isSuccess", false}}}});
    app.Tap("buttonSendAgain");
    EXPECT_EQ(app.DismissMessage(), ErrorText(Error::SendConfirmCodeFailed));
    app.Tap("buttonSendAgain");
    EXPECT_EQ(app.DismissMessage(), LocalizedString::Get(Table::Message, LocalizeKey::Message::AuthEmail));

    // The code is read again because the one from before the resend has expired.
    EnterCode(sandbox.MailedCode(Address));
    app.WaitFor("PanelBoardSelect");
    EXPECT_FALSE(app.IsShown("PanelBoardSelect/buttonBack"));
    // The swipe must do nothing: the next line still taps a button of the same panel.
    app.SwipeBack();
    app.Tap("PanelBoardSelect/buttonNext");
    GiveNames(u"Robin"_s, u"alex_180"_s);
    EXPECT_EQ(app.DismissMessage(), ErrorText(Error::DuplicatedKemuID));
    GiveNames(u"Robin"_s, u"robin_hood"_s);
    CropIcon();
    app.Tap("buttonNext");
    app.Tap("PanelRegistrationComp/buttonNext");

    app.WaitFor("PanelDashBoard");
    EXPECT_EQ(app.Text("buttonPlayer/txtOwnName"), u"Robin"_s);
    // The icon can arrive after the panel does, so its image is waited for.
    app.WaitUntil(
        [this] { return !app.Item("buttonPlayer/playerIcon").property("image").value<QImage>().isNull(); });

    // The restart shows that the session and the new player outlast the running app.
    app.Restart();
    app.WaitFor("PanelDashBoard");
    EXPECT_EQ(app.Text("buttonPlayer/txtOwnName"), u"Robin"_s);

    // The sandbox's secrets are joined with the typed password, and none of them may appear in the
    // console text.
    for (const QString& secret : sandbox.Secrets() + QStringList{Password}) {
        EXPECT_FALSE(ConsoleText().contains(secret));
    }
}

TEST_F(SignUp, TheAgreementIsNeededEveryTime)
{
    app.Open(u"PanelSignIn"_s);
    app.Tap("buttonCreateAccount");
    EXPECT_FALSE(app.IsShown("buttonNext"));
    app.Tap("tglCheck");
    // The second tap takes the agreement back, so the button must be hidden again.
    app.Tap("tglCheck");
    EXPECT_FALSE(app.IsShown("buttonNext"));
    app.Tap("tglCheck");
    app.Tap("buttonNext");

    // Coming back from the next screen finds the box unticked, so an earlier agreement does not
    // carry over.
    app.Tap("buttonBack");
    EXPECT_FALSE(app.Item("tglCheck").property("checked").toBool());
    EXPECT_FALSE(app.IsShown("buttonNext"));
    app.Tap("buttonBack");
    EXPECT_EQ(app.FrontPanel(), u"PanelSignIn"_s);
}

// No flow leads to these two; they only inform.
TEST_F(SignUp, ThePasswordNoticesOnlyInformAndOneOfThemLeadsBack)
{
    // The sign-in panel lies beneath, so there is somewhere to go back to when the swipe is
    // ignored.
    app.Open(u"PanelSignIn"_s);
    app.Open(u"PanelCodePasswordInput"_s);
    EXPECT_FALSE(app.IsShown("PanelCodePasswordInput/buttonBack"));
    app.SwipeBack();
    EXPECT_EQ(app.FrontPanel(), u"PanelCodePasswordInput"_s);

    app.Open(u"PanelChangePassword"_s);
    // Unlike the notice beneath it, this one can be left, by the swipe as well as by its button.
    app.SwipeBack();
    EXPECT_EQ(app.FrontPanel(), u"PanelCodePasswordInput"_s);
    app.Open(u"PanelChangePassword"_s);
    app.Tap("PanelChangePassword/buttonBack");
    EXPECT_EQ(app.FrontPanel(), u"PanelCodePasswordInput"_s);
}

TEST_F(SignUp, TheLastUsedAddressFillsAnEmptyFieldAndIsWhatIsSent)
{
    // Stored before the panels open; the address is never typed, so what is sent can come only
    // from here.
    SettingsStore::Instance().SetString(application::SettingKeys::PLAYER_EMAIL, Address);
    app.Open(u"PanelSignIn"_s);
    AgreeToTheTerms();
    EXPECT_TRUE(app.Texts("mailAddressInput").contains(Address));
    app.Type("passwordInput", Password);
    app.Tap("buttonSignUp");
    EXPECT_EQ(sandbox.LastVariables(u"SignUp"_s)["input"]["email"], Json(Address));
}

TEST_F(SignUp, AnUnverifiedAccountIsLedBackToItsCodeAndSurvivesAFailingLiveChannel)
{
    StartAndReachSignIn();
    AgreeToTheTerms();
    SignUpWith(Address);

    // The restart falls between sign-up and code, which leaves an account that exists but is not
    // verified.
    app.Restart();
    app.WaitFor("PanelSignIn");
    SignInWith(Address, Password);
    EXPECT_EQ(app.FrontPanel(), u"PanelCodeInput"_s);

    sandbox.Control(u"refuseLive"_s);
    EnterCode(sandbox.MailedCode(Address));
    EXPECT_EQ(app.DismissMessage(), ErrorText(Error::NetworkBroken));
    sandbox.Control(u"acceptLive"_s);
    // The code is not typed again: after the live channel's failure, the one still in the field
    // must be enough.
    app.Tap("buttonNext");
    app.WaitFor("PanelBoardSelect");
}

} // namespace
} // namespace kemu::test
