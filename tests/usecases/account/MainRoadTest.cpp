/*
 * Follows whole sign-in stories from end to end: signing up, verifying, pausing, renewing tokens,
 * restarting the process and signing out. Each test checks three things along the way: the stored
 * settings, the live notification channel as the server sees it, and the errors that requests
 * raise. The tests run as one long sequence in which a later step needs the state left by the
 * earlier ones. Waiting for a channel state or a beat before going on keeps client and server in
 * step.
 */
#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "application/NotificationCenterHolder.h"
#include "application/SessionEvents.h"
#include "application/signin/SwitchPlayerUseCase.h"
#include "foundation/ApplicationLifeCycle.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/logging/LogFileCreator.h"
#include "platform/AppEvents.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "requests/account/SignUpRequests.h"
#include "requests/account/UserRequests.h"
#include "support/requests/SignedIn.h"
#include "usecases/account/SignIn.h"

namespace kemu::test {
namespace {

using namespace application;

class MainRoad : public testing::Test
{
protected:
    // Members are constructed before this body runs, so the sandbox is already in place when the
    // application starts.
    MainRoad() { Start(); }

    static void Start()
    {
        ApplicationLifeCycle::Init();
        LogFileCreator::Instance();
    }

    // Ends the process state and goes through the same Start as the constructor. What is still
    // known afterwards must have come from storage.
    static void Restart()
    {
        RestartProcess();
        Start();
    }

    // Gives the server's record of the newest channel. It needs at least one connection attempt to
    // have been made, and after a reconnect it describes the new channel, not the closed one.
    Json Channel() const { return sandbox.LiveAttempts().back(); }

    void WaitForBeats(std::size_t count) const
    {
        // Messages are counted per channel, so the number starts again at 1 after each reconnect.
        WaitUntil([&] { return Channel()["messages"].size() == count; });
    }

    // Looks for the given password and the sandbox's secrets in the console text, the settings
    // file and the log file. Settings and log are written out first, since otherwise the files
    // could lack what is still held in memory.
    void ExpectNoSecretAnywhere(const QString& password) const
    {
        SettingsStore::Instance().Save();
        Await(LogFileCreator::Instance().WriteLogFileAsync({}));
        const QString written = ConsoleText() + QString::fromUtf8(Files::Read(DataFolder::SettingsFile())) +
                                QString::fromUtf8(Files::Read(LogFileCreator::LogFilePath()));
        for (const QString& secret : sandbox.Secrets() + QStringList{password})
            EXPECT_FALSE(written.contains(secret)) << secret;
    }

    const Sandbox sandbox;
    storage::PpUserSessionRepository repository;
};

TEST_F(MainRoad, ANewcomerSignsUpVerifiesAndSignsIn)
{
    const auto session = SessionOf(u"newcomer@example.com"_s, u"first darts"_s);
    session->SetNewLanguage(domain::LocalizeLocale::JapaneseLocale());
    Await(usecases::SignUpAsync(session));
    EXPECT_EQ(LocalizationSettings::SelectedLocale().Code, u"ja-JP"_s);
    EXPECT_TRUE(repository.HasData());
    // Signing up stores the session but opens no notification channel. That happens only on
    // signing in, which is refused until the address is verified.
    EXPECT_EQ(NotificationCenterHolder::Center(), nullptr);
    EXPECT_THROW(Await(usecases::SignInAsync(session)), NotVerifiedEmail);

    const domain::EmailAddress address = session->EmailAddress;
    EXPECT_THROW(Fetch<requests::VerifyEmail>(address, u"wrong"_s), InvalidVerificationCode);
    EXPECT_TRUE(Fetch<requests::ResendActivationEmail>(address));
    EXPECT_TRUE(Fetch<requests::VerifyEmail>(address, sandbox.MailedCode(address.Value())));

    // Plants the player of another account as the current one. The newcomer has no player yet, so
    // signing in must reset the stored ID to 0 and not take over the leftover.
    SettingsStore::Instance().SetInt(u"CurrentPlayerId"_s, DemoAccount.MainPlayer155);
    EXPECT_FALSE(Await(usecases::SignInAsync(session))->HasCurrentPlayer());
    EXPECT_EQ(SettingsStore::Instance().GetInt(u"CurrentPlayerId"_s), 0);
    EXPECT_TRUE(NotificationCenterHolder::Center()->IsConnecting());
    ExpectNoSecretAnywhere(u"first darts"_s);
}

TEST_F(MainRoad, APlayerStaysSignedInThroughAPauseARenewalAndARestart)
{
    Await(usecases::SignInAsync(SessionOf(DemoAccount.Email, DemoAccount.Password)));
    SwitchPlayerUseCase::SwitchTo(DemoAccount.MainPlayer132);
    WaitForBeats(1);
    // Beats follow the test clock: moving it by ten seconds brings the second one.
    AdvanceClock(10s);
    WaitForBeats(2);

    QString chat;
    const Subscription listening = NotificationCenterHolder::Center()->OnReceiveChat.Subscribe(
        [&chat](const domain::PlayerPtr& from, int, const QString& text, DateTime) {
            chat = from->NickName.Value + u':' + text;
        });
    sandbox.Control(u"notify"_s, {{"serviceCode", "newChatMessage"},
                                  {"from", 6},
                                  {"to", 4},
                                  {"body", "Game on"},
                                  {"chat_room_id", 1}});
    WaitUntil([&chat] { return chat == u"Mika:Game on"; });

    // A pause closes the channel, but requests keep working and can renew an expired access token
    // meanwhile. Resuming then opens a new channel, whose beats count from 1.
    AppEvents::Instance().NotifyPause(true);
    WaitUntil([this] { return Channel()["state"] == "closed"; });
    sandbox.ExpireAccessTokens();
    Fetch<requests::GetUserCoin>(DemoAccount.UserId);
    AppEvents::Instance().NotifyPause(false);
    WaitUntil([this] { return Channel()["state"] == "open"; });
    WaitForBeats(1);

    // Nothing is passed to the automatic sign-in, so both the account and the chosen player have
    // to come from storage.
    Restart();
    EXPECT_EQ(Await(usecases::AutoSignInAsync())->CurrentPlayer()->ID, DemoAccount.MainPlayer132);
    WaitForBeats(1);
    // With the refresh token gone as well, this fetch has to sign in afresh, and it must do so
    // without leaving the password in any output.
    sandbox.ExpireAccessTokens();
    sandbox.ExpireRefreshTokens();
    Fetch<requests::GetUserCoin>(DemoAccount.UserId);
    ExpectNoSecretAnywhere(DemoAccount.Password);

    usecases::SignOut();
    WaitUntil([this] { return Channel()["state"] == "closed"; });
    EXPECT_THROW(Fetch<requests::GetUserCoin>(DemoAccount.UserId), UnAuthorized);
    // The restart shows that signing out removed the stored session itself and not just the copy
    // in memory.
    Restart();
    EXPECT_FALSE(repository.HasData());
}

TEST_F(MainRoad, CallsThatSignInAgainTogetherAllSucceedAndNeverLoseTheCurrentPlayer)
{
    const QString login = u"KemuPlayerLogin"_s;
    Await(usecases::SignInAsync(SessionOf(DemoAccount.Email, DemoAccount.Password)));
    SwitchPlayerUseCase::SwitchTo(DemoAccount.MainPlayer132);
    WaitForBeats(1);
    // The check runs inside the event, so it also catches a current player that is lost for a
    // moment and restored before the calls end.
    const Subscription watching = SessionEvents::Instance().CurrentPlayerChanged.Subscribe(
        [] { EXPECT_EQ(ApplicationMemoryCache::FindCurrentPlayerId(), DemoAccount.MainPlayer132); });

    sandbox.ExpireAccessTokens();
    sandbox.ExpireRefreshTokens();
    // Holding the login keeps all three calls in the middle of signing in at the same time. The
    // expected count is 4: one login from the start of the test plus one for each call.
    sandbox.Hold(login);
    std::vector<Task<int>> calls;
    std::generate_n(std::back_inserter(calls), 3, [] {
        return requests::FetchAsync(std::make_shared<requests::GetUserCoin>(DemoAccount.UserId));
    });
    WaitUntil([&] { return sandbox.CountReceived(login) == 4; });
    sandbox.Release();

    EXPECT_NO_THROW(Await(WhenAll(calls)));
    // Three sign-ins in a row must still leave one working channel, which the new beat confirms.
    EXPECT_TRUE(NotificationCenterHolder::Center()->IsConnecting());
    WaitForBeats(1);
}

} // namespace
} // namespace kemu::test
