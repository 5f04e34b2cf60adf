/*
 * Assembles the account use cases from their concrete parts and runs them. The two sign-ins
 * receive live channels and functions that make further requests on demand, while signing up and
 * signing out get only the session repository. The functions keep no state between calls; what
 * lasts is in the stored session that the repositories read.
 */
#include "usecases/account/SignIn.h"

#include "application/signin/AutoLoginUseCase.h"
#include "application/signin/SignOutUseCase.h"
#include "application/signin/SignUpUseCase.h"
#include "live/WebSocketNotificationCenterFactory.h"
#include "requests/account/SignInRequests.h"
#include "requests/account/SignUpRequests.h"
#include "storage/CSVCountriesRepository.h"
#include "storage/PpUserSessionRepository.h"

namespace kemu::usecases {

namespace {

using storage::CSVCountriesRepository;
using storage::PpUserSessionRepository;

// Used directly by `SignInAsync` and passed as a function to the automatic sign-in, so its
// parameters must fit what that use case calls it with.
auto CreateLoginRequest(domain::UserSessionPtr session, domain::CountriesRepositoryPtr countries)
{
    return std::make_shared<requests::Login>(std::move(session), std::move(countries));
}

// Passed uncalled, because the refresh token is known only when the use case needs the request.
auto CreateRefreshTokenRequest(domain::AuthToken refreshToken)
{
    return std::make_shared<requests::RefreshToken>(std::move(refreshToken));
}

auto LiveChannels()
{
    return std::make_shared<live::WebSocketNotificationCenterFactory>();
}

} // namespace

Task<domain::UserPtr> SignInAsync(domain::UserSessionPtr session, std::stop_token token)
{
    application::LoginUseCase useCase(PpUserSessionRepository::Create(), LiveChannels(),
                                      CreateRefreshTokenRequest);
    // The use case is a local of this coroutine. Awaiting here keeps it alive until the sign-in
    // ends; handing back its task would destroy it first.
    co_return co_await useCase.LoginAsync(CreateLoginRequest(session, CSVCountriesRepository::Create()),
                                          token);
}

Task<domain::UserPtr> AutoSignInAsync(std::stop_token token)
{
    const auto repository = PpUserSessionRepository::Create();
    const auto countries = CSVCountriesRepository::Create();
    // Read once, so that the user id and the session given to the request come from the same
    // snapshot.
    const domain::ApplicationSession stored = repository->Get();

    application::AutoLoginUseCase useCase(repository, countries, LiveChannels(), CreateLoginRequest,
                                          CreateRefreshTokenRequest);
    // The request shares the country repository with the use case, and carries the stored session
    // instead of credentials from the caller.
    co_return co_await useCase.AutoLoginAsync(
        std::make_shared<requests::AutoLogin>(stored.UserId, stored.UserSession, countries), token);
}

Task<domain::UserPtr> SignUpAsync(domain::UserSessionPtr session, std::stop_token token)
{
    application::SignUpUseCase useCase(PpUserSessionRepository::Create());
    co_return co_await useCase.SignUpAsync(std::make_shared<requests::SignUp>(session), token);
}

void SignOut()
{
    application::SignOutUseCase(PpUserSessionRepository::Create()).SignOut();
}

} // namespace kemu::usecases
