/*
 * Covers what happens between launch and the first usable screen: the splash, the version check
 * with its questions, and the automatic sign-in. Each test sets up the device, the sandbox's
 * answers or a signed-in account first, then starts or restarts the app and looks at the panel it
 * ends on. A recording window takes the place of the real one, so that a request to quit can be
 * checked while the test runs on.
 */
#include "Onboarding.h"
#include "platform/BuildSettings.h"
#include "platform/desktop/DesktopWindow.h"

namespace kemu::test {
namespace {

namespace Error = LocalizeKey::Error;
using testing::HasSubstr;

const QString VersionCheck = u"KemuPlayerAppVersion"_s;
const QString Launch = u"LaunchKemuPlayerApp"_s;
const QString Login = u"KemuPlayerLogin"_s;

// Keeps a note of each call and does nothing else; Quit therefore does not end the app, and a test
// can see what it does afterwards.
struct WatchedWindow final : DesktopWindow
{
    void KeepScreenAwake() override { IsAwake = true; }
    void Quit() override { HasQuit = true; }

    bool IsAwake = false;
    bool HasQuit = false;
};

class StartUp : public Onboarding
{
protected:
    // The member's initializer has run before this body, although it is declared further down, so
    // a finished window is provided before the app starts.
    StartUp() { Service<ISystemWindow>::Provide(window); }

    // For starts that are held up by a question. The texts include those of the buttons, such as
    // "Quit app".
    QStringList StartAndReadQuestion()
    {
        app.Start();
        app.WaitFor("PanelSelectMessageModal");
        return app.Texts("PanelSelectMessageModal");
    }

    std::shared_ptr<WatchedWindow> window = std::make_shared<WatchedWindow>();
};

TEST_F(StartUp, ANewcomerWaitsThreeSecondsForTheLanguageScreenAndCannotGoBack)
{
    app.Start();
    EXPECT_TRUE(window->IsAwake);
    app.WaitFor("spinner");
    // The modals' scene is there before anything needs it, and none of it shows.
    EXPECT_EQ(std::ranges::count(ui::Panels().Loader().LoadedSceneNames(), u"Global"_s), 1);
    // Two of the three seconds pass here with the splash still in front; the rest passes in the
    // wait below.
    app.Advance(2s);
    EXPECT_EQ(app.FrontPanel(), u"PanelSplash"_s);

    app.WaitFor("PanelFirstBootLanguageSelect");
    EXPECT_FALSE(ui::Panels().HasPreviousPanel());
    EXPECT_EQ(sandbox.CountReceived(VersionCheck), 1);
}

TEST_F(StartUp, ANewerVersionIsOfferedAndMayBeDeclined)
{
    sandbox.Control(u"setVersionStatus"_s, {{"status", "Current"}});
    EXPECT_TRUE(StartAndReadQuestion().join(u' ').contains(Device::Facts().AppVersion));

    // Going to the store leaves the question open, so it can still be declined.
    app.Tap("positiveButton");
    EXPECT_EQ(OpenedPages(), QList{QUrl(BuildSettings::Current().IosStorePage)});
    app.Tap("negativeButton");
    app.WaitFor("PanelFirstBootLanguageSelect");
    EXPECT_EQ(app.FrontPanel(), u"PanelFirstBootLanguageSelect"_s);
    EXPECT_FALSE(window->HasQuit);
}

TEST_F(StartUp, AnOutdatedVersionLeadsOnlyToTheStoreOrOut)
{
    // Must come before the start, because the version check sends the platform and version, and
    // the platform decides which store page opens.
    UseDevice({.AppVersion = u"0.9"_s, .Platform = RuntimePlatform::Android});
    sandbox.Control(u"setVersionStatus"_s, {{"status", "OutDated"}});
    EXPECT_TRUE(StartAndReadQuestion().contains(u"Quit app"_s));
    EXPECT_THAT(sandbox.LastVariables(VersionCheck).dump(), AllOf(HasSubstr("android"), HasSubstr("0.9")));

    app.Tap("positiveButton");
    EXPECT_EQ(OpenedPages(), QList{QUrl(BuildSettings::Current().AndroidStorePage)});
    app.Tap("negativeButton");
    EXPECT_TRUE(window->HasQuit);
    // Five seconds exceed the splash's three, so a start-up that went on after the quit would have
    // shown its next panel by now.
    app.Advance(5s);
    EXPECT_EQ(app.FrontPanel(), u"PanelSplash"_s);
}

TEST_F(StartUp, AServerErrorInTheVersionCheckIsADeadEnd)
{
    sandbox.Fail(VersionCheck, u"RDBError"_s, Sandbox::Always);
    EXPECT_TRUE(StartAndReadQuestion().contains(ErrorText(Error::SystemError)));

    // Neither button leads into the app: after both, the quit is requested and the question still
    // stands.
    app.Tap("positiveButton");
    app.Tap("negativeButton");
    EXPECT_TRUE(window->HasQuit);
    EXPECT_EQ(app.FrontPanel(), u"PanelSelectMessageModal"_s);
}

TEST_F(StartUp, WithTheServerDownTheCheckCanBeRepeatedOrSkipped)
{
    // Counted by the app: a request sent on a connection that the server has just dropped never arrives
    // there.
    const auto checksGivenUp = [] { return ConsoleText().count(u"Request failed 3 times. cause Network"_s); };
    sandbox.Cut({}, Sandbox::Always);
    EXPECT_TRUE(StartAndReadQuestion().contains(ErrorText(Error::NetworkBroken)));
    EXPECT_EQ(checksGivenUp(), 1);

    app.Tap("positiveButton");
    // The first question may still be on screen right after the tap. Waiting for the second check
    // to be given up ensures that the next wait finds the new question.
    app.WaitUntil([&] { return checksGivenUp() == 2; });
    app.WaitFor("PanelSelectMessageModal");
    // A second question must reuse the modals' scene, not load another copy.
    EXPECT_EQ(std::ranges::count(ui::Panels().Loader().LoadedSceneNames(), u"Global"_s), 1);
    app.Tap("negativeButton");
    app.WaitFor("PanelFirstBootLanguageSelect");
}

TEST_F(StartUp, ARestartSignsInWithTheTokensThenWithThePasswordAndElseAsks)
{
    SignInAs(DemoAccount);
    app.Restart();
    app.WaitFor("PanelDashBoard");
    EXPECT_FALSE(ui::Panels().HasPreviousPanel());
    // The one login is that of SignInAs; the restart got in by the launch request alone.
    EXPECT_EQ(sandbox.CountReceived(Launch), 1);
    EXPECT_EQ(sandbox.CountReceived(Login), 1);

    // With both kinds of token expired, the stored password is what is left, and the login count
    // goes from one to two.
    sandbox.ExpireAccessTokens();
    sandbox.ExpireRefreshTokens();
    app.Restart();
    app.WaitFor("PanelDashBoard");
    EXPECT_EQ(sandbox.CountReceived(Login), 2);

    sandbox.ExpireAccessTokens();
    sandbox.ExpireRefreshTokens();
    // Now the stored password is wrong as well, so the app has to ask. The form comes filled in
    // and ready to send.
    sandbox.Control(u"changeAccount"_s, {{"email", DemoAccount.Email}, {"password", "changed-since"}});
    app.Restart();
    app.WaitFor("PanelSignIn");
    EXPECT_EQ(app.FrontPanel(), u"PanelSignIn"_s);
    EXPECT_TRUE(app.Texts("inputMailAddress").contains(DemoAccount.Email));
    EXPECT_TRUE(app.IsEnabled("buttonSignIn"));

    for (const QString& secret : sandbox.Secrets() + QStringList{DemoAccount.Password}) {
        EXPECT_FALSE(ConsoleText().contains(secret));
    }
}

TEST_F(StartUp, AnAutomaticSignInWithoutTheLiveChannelEndsQuietlyAtTheSignInScreen)
{
    SignInAs(DemoAccount);
    // Refused only after the sign-in, so that the failure falls into the restart's automatic
    // attempt. No message is dismissed; the console line is the trace it leaves.
    sandbox.Control(u"refuseLive"_s);
    app.Restart();
    app.WaitFor("PanelSignIn");
    EXPECT_EQ(app.FrontPanel(), u"PanelSignIn"_s);
    EXPECT_TRUE(ConsoleText().contains(u"AutoLogin failed. "_s));
}

} // namespace
} // namespace kemu::test
