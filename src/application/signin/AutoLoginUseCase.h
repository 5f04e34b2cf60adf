/*
 * Declares the start-up counterpart of the password sign-in: it takes a request for the user and
 * yields that user. It is a friend of LoginUseCase, whose private session opening thus needs no
 * second copy here.
 */
#pragma once

#include "application/signin/LoginUseCase.h"

namespace kemu::application {

/// Signs in at start-up with the stored tokens.
class AutoLoginUseCase : public std::enable_shared_from_this<AutoLoginUseCase>
{
public:
    AutoLoginUseCase(SessionRepositoryPtr repository, domain::CountriesRepositoryPtr countriesRepository,
                     NotificationCenterFactoryPtr notificationCenterFactory,
                     RequestDelegates::CreateLoginRequestDelegate createLoginRequest,
                     RequestDelegates::CreateRefreshTokenRequestDelegate createRefreshTokenRequest);

    Task<domain::UserPtr> AutoLoginAsync(RequestPtr<domain::UserPtr> autologinRequest,
                                         std::stop_token token = {});

private:
    SessionRepositoryPtr _repository;
    domain::CountriesRepositoryPtr _countriesRepository;
    RequestDelegates::CreateLoginRequestDelegate _createLoginRequest;
    // Held by value, so no shared pointer owns it and shared_from_this must not be called on it.
    LoginUseCase _login;
};

} // namespace kemu::application
