#include "support/requests/SignedIn.h"

#include "application/signin/LoginUseCase.h"
#include "application/signin/SwitchPlayerUseCase.h"
#include "requests/account/SignInRequests.h"
#include "storage/CSVCountriesRepository.h"

namespace kemu::test {

namespace {

struct SilentChannel final : application::INotificationCenter
{
    // Already complete, so a caller that awaits the connection goes on without one.
    Task<> ConnectAsync(QString, QString) override { return CompletedTask(); }
    void Disconnect() override {}
    void StartHeartBeat(int, const QString&) override {}
    void StopHeartBeat() override {}
    bool IsConnecting() const override { return true; }
};

struct SilentChannels final : application::INotificationCenterFactory
{
    application::NotificationCenterPtr Create() override { return std::make_shared<SilentChannel>(); }
};

} // namespace

domain::UserSessionPtr SessionOf(const QString& email, const QString& password)
{
    return std::make_shared<domain::UserSession>(domain::UserSession{domain::EmailAddress(email),
                                                                     domain::UserPassword(password),
                                                                     domain::LocalizeLocale::EnglishLocale(),
                                                                     {u"US"_s}});
}

domain::UserPtr SignInAs(const SandboxAccount& account)
{
    application::LoginUseCase useCase(
        storage::PpUserSessionRepository::Create(), std::make_shared<SilentChannels>(),
        [](domain::AuthToken token) { return std::make_shared<requests::RefreshToken>(std::move(token)); });
    // Runs the event loop until the login is done, with frame time standing still; a failed login
    // is thrown from here.
    domain::UserPtr user = Await(useCase.LoginAsync(std::make_shared<requests::Login>(
        SessionOf(account.Email, account.Password), storage::CSVCountriesRepository::Create())));
    // For a user without such a player, no switch is made and the user is returned all the same.
    if (user->Has155Player())
        application::SwitchPlayerUseCase::SwitchTo(user->Main155PlayerID);
    return user;
}

} // namespace kemu::test
