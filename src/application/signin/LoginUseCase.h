#pragma once

#include "application/INotificationCenter.h"
#include "application/RequestUseCase.h"
#include "application/signin/RequestDelegates.h"

namespace kemu::application {

/// Signs in with e-mail address and password.
class LoginUseCase : public std::enable_shared_from_this<LoginUseCase>
{
public:
    LoginUseCase(SessionRepositoryPtr repository, NotificationCenterFactoryPtr notificationCenterFactory,
                 RequestDelegates::CreateRefreshTokenRequestDelegate createRefreshTokenRequest);

    /// Saves the session, then opens it. A step that fails does not undo the earlier ones.
    Task<domain::UserPtr> LoginAsync(RequestPtr<domain::UserPtr> loginRequest, std::stop_token token = {},
                                     Recovery recovery = Recovery::Allowed);

private:
    friend class AutoLoginUseCase;

    /// Makes a user who has tokens the signed-in one: language, live channel, current player, and
    /// `loginRequest` kept for signing in again.
    Task<> OpenSessionAsync(domain::UserPtr user, RequestPtr<domain::UserPtr> loginRequest);

    SessionRepositoryPtr _repository;
    NotificationCenterFactoryPtr _notificationCenterFactory;
    RequestDelegates::CreateRefreshTokenRequestDelegate _createRefreshTokenRequest;
};

} // namespace kemu::application
