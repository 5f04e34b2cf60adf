/*
 * Changes the address and the password through mailed codes and checks that the stored session
 * ends in step with the server, even when an answer is lost or the sign-in after the change fails.
 * AskForCode() sends the code, sandbox.MailedCode() reads it back, and Change() enters it and
 * returns the resulting message, so they are called in that order. SignInAgainOnRestart() then
 * proves that the stored credentials still work. The last tests cover how a long address wraps and
 * what the panels accept as parameters.
 */
#include "AccountJourney.h"
#include "application/ApplicationMemoryCache.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/params/PasswordChangeParam.h"

#include <QTextLayout>

namespace kemu::test {
namespace {

namespace Error = LocalizeKey::Error;
namespace Label = LocalizeKey::Label;

const QString NewAddress = u"alex@example.org"_s;
const QString NewPassword = u"doubletop40"_s;

class Credentials : public AccountJourney
{
protected:
    void AskForCode(const QString& address)
    {
        app.Type("inputMailAddress", address);
        app.Tap("buttonSend");
    }

    /// Gives the message that answers it.
    QString Change(const QString& code)
    {
        // Shared by the address and the password change; for a password, the new one has to be
        // typed before this call, as the tap submits both.
        app.Type("authenticationCodeInput", code);
        app.Tap("buttonChange");
        return app.DismissMessage();
    }

    // Starts from the home screen and ends there, so it can run twice in a row for different
    // addresses.
    void ChangePasswordOf(const QString& address)
    {
        OpenAccount();
        app.Tap("buttonChangePwd");
        AskForCode(address);
        // Neither the code nor the new password has been entered yet.
        EXPECT_FALSE(app.IsEnabled("buttonChange"));
        app.Type("inputPassword", NewPassword);
        EXPECT_EQ(Change(sandbox.MailedCode(address)), LabelText(Label::ChangePassword));
        EXPECT_EQ(app.FrontPanel(), u"PanelDashBoard"_s);
    }

    /// With the stored address and password, as the tokens have expired.
    void SignInAgainOnRestart()
    {
        // Both kinds have to go: with a valid token left the restart could do without the login
        // whose variables are read below.
        sandbox.ExpireAccessTokens();
        sandbox.ExpireRefreshTokens();
        app.Restart();
        app.WaitFor("PanelDashBoard");
        EXPECT_EQ(sandbox.LastVariables(u"KemuPlayerLogin"_s).at("input").at("email"),
                  StoredSession().EmailAddress.Value().toStdString());
    }

    QString ShownAddress() { return app.Item("inputMailAddress").property("text").toString(); }
};

TEST_F(Credentials, ANewAddressIsVerifiedAndKeepsTheCurrentPlayer)
{
    // The player is named explicitly, so that the check after the change can tell that the same
    // one is still current.
    ArriveHome(DemoAccount, DemoAccount.MainPlayer132);
    OpenAccount();
    app.Tap("buttonChangeEmail");
    EXPECT_EQ(ShownAddress(), u""_s);
    EXPECT_FALSE(app.IsEnabled("buttonSend"));
    // This address belongs to another account, so no code is sent. The panel stays usable, and the
    // next address is typed into it.
    AskForCode(RivalAccount.Email);
    EXPECT_EQ(app.DismissMessage(), ErrorText(Error::SendConfirmCodeFailed));

    AskForCode(NewAddress);
    // A wrong code must leave the stored address as it was, and still allow a resend and a second
    // try.
    EXPECT_EQ(Change(u"abcdef"_s), ErrorText(Error::EmailChangeFailed));
    EXPECT_EQ(StoredSession().EmailAddress.Value(), DemoAccount.Email);
    app.Tap("buttonResend");
    EXPECT_EQ(app.DismissMessage(), LabelText(Label::SendAuthenticationCode));

    EXPECT_EQ(Change(sandbox.MailedCode(NewAddress)),
              MessageText(LocalizeKey::Message::ChangeEmailAddressCompleted));
    EXPECT_EQ(app.FrontPanel(), u"PanelDashBoard"_s);
    // The history is emptied, so Back can't return to the finished change.
    EXPECT_FALSE(ui::Panels().HasPreviousPanel());
    EXPECT_EQ(application::ApplicationMemoryCache::CurrentPlayer()->ID, DemoAccount.MainPlayer132);
    OpenAccount();
    EXPECT_EQ(app.Text("txtAddress/address"), NewAddress);
}

TEST_F(Credentials, AFailedSignInAfterTheChangeLeadsToTheSignInScreen)
{
    ArriveHome();
    OpenAccount();
    app.Tap("buttonChangeEmail");
    AskForCode(NewAddress);
    // Set after the code was sent, so that the address change itself succeeds and the sign-in
    // after it fails. The new address must be stored all the same, as the server already holds it.
    sandbox.Control(u"refuseLive"_s);

    EXPECT_EQ(Change(sandbox.MailedCode(NewAddress)), ErrorText(Error::NetworkBroken));
    EXPECT_EQ(app.FrontPanel(), u"PanelSignIn"_s);
    EXPECT_EQ(StoredSession().EmailAddress.Value(), NewAddress);
}

TEST_F(Credentials, AChangeOfAddressWhoseAnswerIsLostEndsAsTheServerHoldsIt)
{
    ArriveHome();
    OpenAccount();
    app.Tap("buttonChangeEmail");
    AskForCode(NewAddress);
    // With a wrong code the server changes nothing, so the lost answer must end as a failure.
    sandbox.DropAnswer(u"VerifyChangeEmail"_s);
    EXPECT_EQ(Change(u"abcdef"_s), ErrorText(Error::EmailChangeFailed));
    EXPECT_EQ(StoredSession().EmailAddress.Value(), DemoAccount.Email);

    // Now the code is right and the server has made the change before its answer is lost. The app
    // must find that out and report success; keeping the old address would break the next sign-in.
    sandbox.DropAnswer(u"VerifyChangeEmail"_s);
    EXPECT_EQ(Change(sandbox.MailedCode(NewAddress)),
              MessageText(LocalizeKey::Message::ChangeEmailAddressCompleted));
    EXPECT_EQ(StoredSession().EmailAddress.Value(), NewAddress);
    EXPECT_EQ(app.FrontPanel(), u"PanelDashBoard"_s);

    SignInAgainOnRestart();
    OpenAccount();
    EXPECT_EQ(app.Text("txtAddress/address"), NewAddress);
}

TEST_F(Credentials, APasswordChangeWhoseAnswerIsLostEndsAsTheServerHoldsIt)
{
    ArriveHome();
    OpenAccount();
    app.Tap("buttonChangePwd");
    AskForCode(DemoAccount.Email);
    app.Type("inputPassword", NewPassword);
    sandbox.DropAnswer(u"ConfirmPassword"_s);

    // The server took the new password although its answer never came, so the change must count as
    // done and the new password be stored.
    EXPECT_EQ(Change(sandbox.MailedCode(DemoAccount.Email)), LabelText(Label::ChangePassword));
    EXPECT_EQ(StoredSession().Password.Value(), NewPassword);
    SignInAgainOnRestart();
    // Neither the sandbox's secrets nor the old or new password may turn up in the console output
    // of the whole journey, restart included.
    for (const QString& secret : sandbox.Secrets() + QStringList{NewPassword, DemoAccount.Password}) {
        EXPECT_FALSE(ConsoleText().contains(secret));
    }
}

TEST_F(Credentials, ANewPasswordIsStoredOnlyForTheSessionsOwnAddress)
{
    ArriveHome();
    // Changes another account's password while the demo account is signed in. Storing it in the
    // session would pair the demo address with the wrong password.
    ChangePasswordOf(RivalAccount.Email);
    EXPECT_EQ(StoredSession().Password.Value(), DemoAccount.Password);

    ChangePasswordOf(DemoAccount.Email);
    EXPECT_EQ(StoredSession().Password.Value(), NewPassword);
}

TEST_F(Credentials, AForgottenPasswordIsReplacedAndSignsIn)
{
    app.Open(u"PanelSignIn"_s);
    app.Type("inputMailAddress", DemoAccount.Email);
    app.Tap("buttonForgotPwd");
    // The refused send leaves the panel in front, and the second tap on the same button gets
    // through to the code step.
    sandbox.AnswerData(u"ResetPassword"_s, {{"reset_password", {{"isSuccess", false}}}});
    app.Tap("buttonSend");
    EXPECT_EQ(app.FrontPanel(), u"PanelPasswordChange"_s);
    app.Tap("buttonSend");

    app.Type("inputPassword", NewPassword);
    EXPECT_EQ(Change(u"abcdef"_s), ErrorText(Error::PasswordChangeFailed));
    app.Tap("buttonResend");
    EXPECT_EQ(app.DismissMessage(), LabelText(Label::SendAuthenticationCode));
    EXPECT_EQ(Change(sandbox.MailedCode(DemoAccount.Email)), LabelText(Label::ChangePassword));
    // No session was open before the change, and the change must not create one; the user signs in
    // by hand below.
    EXPECT_FALSE(HasStoredSession());
    EXPECT_FALSE(ui::Panels().HasPreviousPanel());

    app.Type("inputMailAddress", DemoAccount.Email);
    app.Type("inputPassword", NewPassword);
    app.Tap("buttonSignIn");
    EXPECT_EQ(StoredSession().Password.Value(), NewPassword);
}

TEST_F(Credentials, ALongAddressBreaksAfterItsAtAndNowhereElse)
{
    ArriveHome();
    // One pair of moderate length, one with a long mailbox and one with a long domain. The last,
    // with 5 and 40 characters, also offers hyphens and dots at which an ordinary wrap could
    // break.
    for (const auto& [mailbox, domain] :
         {std::pair{u"alexandra.featherstonehaugh@"_s, u"darts.example.org"_s},
          std::pair{u"alexandra.featherstonehaugh-smythe@"_s, u"darts.example.org"_s},
          std::pair{u"alex@"_s, u"darts-club.northern-counties.example.org"_s}}) {
        app.Open(u"PanelEmailChange"_s);
        AskForCode(mailbox + domain);
        const QQuickItem& shown = app.Item("PanelEmailChangeCode/address");
        // Laid out as the text item lays it out, line by line.
        QTextLayout layout(shown.property("text").toString(), shown.property("font").value<QFont>());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set before the line's length is read, since it decides how much
            // text the line takes and where the next one starts.
            line.setLineWidth(shown.width());
            // Strips the zero-width space, which allows a break, and the word joiner, which
            // forbids one. Both are invisible but would make the comparison with the plain parts
            // fail.
            lines.append(layout.text()
                             .mid(line.textStart(), line.textLength())
                             .remove(QChar(0x200B))
                             .remove(QChar(0x2060)));
        }
        layout.endLayout();
        EXPECT_EQ(lines, (QStringList{mailbox, domain}));
    }
}

TEST_F(Credentials, TheAddressShownIsTheOneSent)
{
    SignInAs(DemoAccount);
    app.Open(u"PanelPasswordChange"_s, ui::PasswordChangeParam{.EmailAddress = RivalAccount.Email});
    EXPECT_EQ(ShownAddress(), RivalAccount.Email);
    app.Tap("buttonSend");
    EXPECT_THAT(sandbox.LastVariables(u"ResetPassword"_s).dump(), testing::HasSubstr("rival@"));

    // Without an at sign the parameter is no address, so the field starts empty and nothing can be
    // sent.
    app.Open(u"PanelPasswordChange"_s, ui::PasswordChangeParam{.EmailAddress = u"rival"_s});
    EXPECT_EQ(ShownAddress(), u""_s);
    EXPECT_FALSE(app.IsEnabled("buttonSend"));
    // Both code panels need a parameter that says where the code went, so opening them bare has to
    // throw.
    EXPECT_THROW(app.Open(u"PanelPasswordChangeCode"_s), ui::InvalidPanelParameter);
    EXPECT_THROW(app.Open(u"PanelEmailChangeCode"_s), ui::InvalidPanelParameter);
}

} // namespace
} // namespace kemu::test
