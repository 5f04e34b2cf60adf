/*
 * Turns a login request into a running session. LoginAsync stores the tokens, then
 * OpenSessionAsync adopts the user, connects the live channel, restores the current player and
 * fills UseCaseCache with what a later recovery needs. Each of the two watches for a sign-out
 * across its own waiting and then ends with UnAuthorized.
 */
#include "application/signin/LoginUseCase.h"

#include "application/ApplicationMemoryCache.h"
#include "application/NotificationCenterHolder.h"
#include "application/ServerEnv.h"
#include "application/SessionEvents.h"
#include "application/SettingKeys.h"
#include "application/UseCaseCache.h"
#include "application/signin/RefreshTokenUseCase.h"
#include "application/signin/SignInSteps.h"
#include "application/signin/SignOutUseCase.h"
#include "platform/Checked.h"
#include "platform/SettingsStore.h"

namespace kemu::application {

namespace {

/// Calls that meet an expired session together each sign in again, and each sign-in ends the
/// connecting of the one before. That is no failure: the last one completes the session for all.
bool IsOvertaken(const domain::UserPtr& user)
{
    // Compares objects, not only ids: another object with the same UserId is a renewed sign-in of
    // this account. When another account has taken over, the answer is false and a failed
    // connecting is reported.
    const domain::UserPtr latest = ApplicationMemoryCache::LoginUser();
    return latest != user && latest->UserId == user->UserId;
}

} // namespace

LoginUseCase::LoginUseCase(SessionRepositoryPtr repository,
                           NotificationCenterFactoryPtr notificationCenterFactory,
                           RequestDelegates::CreateRefreshTokenRequestDelegate createRefreshTokenRequest)
    : _repository(std::move(repository))
    , _notificationCenterFactory(std::move(notificationCenterFactory))
    , _createRefreshTokenRequest(std::move(createRefreshTokenRequest))
{}

Task<domain::UserPtr> LoginUseCase::LoginAsync(RequestPtr<domain::UserPtr> loginRequest,
                                               std::stop_token token, Recovery recovery)
{
    // Must be made before the request starts: a sign-out swaps in a fresh stop source, so a watch
    // made after the wait would miss it.
    const SignOutWatch signOut;
    const auto user = co_await RequestUseCase(loginRequest, _repository).RequestAsync({}, token, recovery);
    signOut.ThrowIfHappened();

    // Saved before the session opens, because requests read their tokens from the store.
    _repository->Save(
        {user->UserId, user->Session, {Require(user->AccessToken), Require(user->RefreshToken)}});
    SettingsStore::Instance().SetInt(SettingKeys::IS_FIRST_SIGN_IN, 0);
    co_await OpenSessionAsync(user, loginRequest);
    co_return user;
}

Task<> LoginUseCase::OpenSessionAsync(domain::UserPtr user, RequestPtr<domain::UserPtr> loginRequest)
{
    const SignOutWatch signOut;
    SignInSteps::AdoptUser(user);

    // The holder gets the new channel before it connects, so that a sign-out or a newer sign-in
    // can shut it down while it is still connecting.
    NotificationCenterHolder::ShutDown();
    const NotificationCenterPtr center = _notificationCenterFactory->Create();
    NotificationCenterHolder::SetNotificationCenter(center);
    // Kept in a variable because it is awaited twice: first only for its end, then, once sign-out
    // and overtaking are ruled out, for its failure.
    const Task<> connected = center->ConnectAsync(ServerEnv::WSURL(), Require(user->AccessToken).Token);
    // A sign-out also ends the connecting, and is then the reason to report.
    co_await FailureOf(connected);
    signOut.ThrowIfHappened();
    if (IsOvertaken(user))
        co_return;
    co_await connected;

    // Waits for the connection, because switching the player starts the heart-beat on the held
    // channel.
    SignInSteps::RestoreCurrentPlayer(*user);
    // Caches a copy of this object, since shared_from_this would fail when it is a plain member,
    // as in AutoLoginUseCase. Without a delegate there is no refresh request.
    UseCaseCache::Instance() = {
        .LoginUseCase = std::make_shared<LoginUseCase>(*this),
        .RefreshTokenUseCase = std::make_shared<RefreshTokenUseCase>(_repository),
        .LoginRequest = std::move(loginRequest),
        .RefreshTokenRequest =
            _createRefreshTokenRequest ? _createRefreshTokenRequest(Require(user->RefreshToken)) : nullptr,
    };
    // Raised last, so that listeners find the player and the cached use cases in place.
    SessionEvents::Instance().SignedIn.Raise();
}

} // namespace kemu::application
