/*
 * Drives the account screen through signing out and deleting the account, and compares what the
 * user sees with what the sandbox received and what stays in storage. The fixture's constructor
 * brings each test to the account screen; from there ReachPasswordStep() passes the agreement, and
 * Delete() taps the last button and hands back the message shown. Faults are set on the sandbox
 * before the tap that is to meet them.
 */
#include "AccountJourney.h"

namespace kemu::test {
namespace {

namespace Error = LocalizeKey::Error;
namespace Message = LocalizeKey::Message;

class Account : public AccountJourney
{
protected:
    Account()
    {
        ArriveHome();
        OpenAccount();
    }

    void ReachPasswordStep()
    {
        app.Tap("buttonDeleteAccount");
        app.Tap("buttonAgreed");
        app.Tap("buttonNext");
    }

    // Dismisses the message as well, so that the next step finds the panel uncovered and Delete()
    // can be called again at once.
    QString Delete()
    {
        app.Tap("buttonDelete");
        return app.DismissMessage();
    }

    QString TypedPassword() { return app.Item("inputFieldPassword").property("text").toString(); }
};

TEST_F(Account, SigningOutAsksFirst)
{
    EXPECT_EQ(app.Text("txtAddress/address"), DemoAccount.Email);
    app.Tap("buttonSignOut");
    app.Tap("negativeButton");
    EXPECT_TRUE(HasStoredSession());

    app.Tap("buttonSignOut");
    app.Tap("positiveButton");
    EXPECT_FALSE(HasStoredSession());
    EXPECT_EQ(app.FrontPanel(), u"PanelSignIn"_s);
}

TEST_F(Account, DeletingTakesTheAgreementAndThePassword)
{
    app.Tap("buttonDeleteAccount");
    // The agreement toggles: on, off, then on again below. After the second tap Next must be
    // locked, which shows that withdrawing the agreement counts.
    app.Tap("buttonAgreed");
    app.Tap("buttonAgreed");
    EXPECT_FALSE(app.IsEnabled("buttonNext"));
    app.Tap("buttonAgreed");
    app.Tap("buttonNext");

    EXPECT_EQ(Delete(), ErrorText(Error::PasswordInputFailed));
    // Differs from the right password in case alone. The zero count below shows that a wrong
    // password is turned down before a request goes out.
    app.Type("inputFieldPassword", DemoAccount.Password.toUpper());
    EXPECT_EQ(Delete(), ErrorText(Error::PasswordInputFailed));
    EXPECT_EQ(sandbox.CountReceived(u"DeleteUserCheck"_s), 0);

    app.Type("inputFieldPassword", DemoAccount.Password);
    EXPECT_EQ(Delete(), MessageText(Message::DeleteAccountComplete));
    EXPECT_EQ(sandbox.CountReceived(u"DeleteUser"_s), 1);
    EXPECT_FALSE(HasStoredSession());
    EXPECT_EQ(app.FrontPanel(), u"PanelSignIn"_s);

    // Another account signs in within the same run, so a confirmation left over from the deleted
    // one would show here.
    ArriveHome(RivalAccount);
    OpenAccount();
    EXPECT_EQ(app.Text("txtAddress/address"), RivalAccount.Email);
    EXPECT_FALSE(app.IsShown("accountDeleteConfirm"));
}

TEST_F(Account, LeavingTheDeletionForgetsThePassword)
{
    ReachPasswordStep();
    app.Type("inputFieldPassword", DemoAccount.Password);
    app.Tap("buttonBack");
    app.Tap("buttonDeleteAccount");
    EXPECT_FALSE(app.IsEnabled("buttonNext"));
    app.Tap("buttonAgreed");
    app.Tap("buttonNext");
    EXPECT_EQ(TypedPassword(), u""_s);

    app.Type("inputFieldPassword", DemoAccount.Password);
    app.SwipeBack();
    OpenAccount();
    EXPECT_EQ(TypedPassword(), u""_s);

    app.Tap("buttonBack");
    app.Tap("buttonBack");
    EXPECT_EQ(app.FrontPanel(), u"PanelDashBoard"_s);
}

TEST_F(Account, ADeletionThatFailsSaysWhy)
{
    const auto engage = [&](const std::vector<std::string>& busyWith) {
        // Each call replaces the player's whole list: "entered" alone follows "entered" with
        // "hosting", and the empty list frees the player.
        sandbox.Control(u"engagePlayer"_s, {{"id", DemoAccount.MainPlayer155}, {"busyWith", busyWith}});
    };
    ReachPasswordStep();
    app.Type("inputFieldPassword", DemoAccount.Password);

    engage({"onlineMatch"});
    EXPECT_EQ(Delete(), ErrorText(Error::userdelete_inProgressOnlineMatch));
    // Both apply at once, and the hosting message must win over the entered one.
    engage({"entered", "hosting"});
    EXPECT_EQ(Delete(), ErrorText(Error::userdelete_hostingTournament));
    engage({"entered"});
    EXPECT_EQ(Delete(), ErrorText(Error::userdelete_enterTournamentMatch));
    engage({});

    sandbox.AnswerData(u"DeleteUser"_s, {{"delete_user", {{"isSuccess", false}}}});
    EXPECT_EQ(Delete(), ErrorText(Error::UserNotFound));
    sandbox.Cut(u"DeleteUserCheck"_s, Sandbox::Always);
    EXPECT_EQ(Delete(), ErrorText(Error::NetworkBroken));
    EXPECT_TRUE(HasStoredSession());
    EXPECT_TRUE(app.IsShown("accountDeleteConfirm"));

    sandbox.ClearFaults();
    sandbox.Hold(u"DeleteUserCheck"_s);
    // The request is held and gets no answer, so the app has to stop waiting for requests before
    // the timeout can show.
    app.SetWaitsForRequests(false);
    EXPECT_EQ(Delete(), ErrorText(Error::RequestWasTimeout));
    app.SetWaitsForRequests(true);
    sandbox.Release();
    EXPECT_TRUE(HasStoredSession());

    // With both kinds of token expired and the password changed on the server, neither a renewal
    // nor the stored password can sign in again.
    sandbox.ExpireAccessTokens();
    sandbox.ExpireRefreshTokens();
    sandbox.Control(u"changeAccount"_s, {{"email", DemoAccount.Email}, {"password", "changedaway"}});
    EXPECT_EQ(Delete(), ErrorText(Error::Notauthorized));
}

} // namespace
} // namespace kemu::test
