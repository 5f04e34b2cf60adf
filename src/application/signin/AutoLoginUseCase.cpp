/*
 * Signs a user in from the stored session, without asking for credentials. The request goes first,
 * then the stored session is saved again and its tokens are put on the user, and only then is the
 * session opened. A failed request therefore leaves the store untouched by this method.
 */
#include "application/signin/AutoLoginUseCase.h"

namespace kemu::application {

// `_login` takes the member `_repository`, as the parameter has been moved from by then.
AutoLoginUseCase::AutoLoginUseCase(
    SessionRepositoryPtr repository, domain::CountriesRepositoryPtr countriesRepository,
    NotificationCenterFactoryPtr notificationCenterFactory,
    RequestDelegates::CreateLoginRequestDelegate createLoginRequest,
    RequestDelegates::CreateRefreshTokenRequestDelegate createRefreshTokenRequest)
    : _repository(std::move(repository))
    , _countriesRepository(std::move(countriesRepository))
    , _createLoginRequest(std::move(createLoginRequest))
    , _login(_repository, std::move(notificationCenterFactory), std::move(createRefreshTokenRequest))
{}

Task<domain::UserPtr> AutoLoginUseCase::AutoLoginAsync(RequestPtr<domain::UserPtr> autologinRequest,
                                                       std::stop_token token)
{
    const auto user = co_await SimpleFetchUseCase(_repository).FetchAsync(autologinRequest, token);

    // Saving what is stored stamps the time of this sign-in.
    const domain::AuthTokenPair tokens = _repository->Save(_repository->Get()).Auth;
    user->WithAuth(tokens.AccessToken, tokens.RefreshToken);

    // Without a delegate, the session is opened with a null login request.
    auto loginRequest =
        _createLoginRequest ? _createLoginRequest(user->Session, _countriesRepository) : nullptr;
    co_await _login.OpenSessionAsync(user, std::move(loginRequest));
    co_return user;
}

} // namespace kemu::application
