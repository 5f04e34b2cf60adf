/*
 * Fetches a new token pair and stores it, unless the user signed out meanwhile.
 */
#include "application/signin/RefreshTokenUseCase.h"

#include "application/signin/SignOutUseCase.h"

namespace kemu::application {

Task<domain::AuthTokenPair>
RefreshTokenUseCase::RePublishTokenAsync(RequestPtr<domain::AuthTokenPair> request, std::stop_token token,
                                         Recovery recovery)
{
    const SignOutWatch signOut;
    const auto tokens = co_await RequestUseCase(request, _repository).RequestAsync({}, token, recovery);
    signOut.ThrowIfHappened();

    // Read after the wait and changed only in its tokens, so the rest of the session stays as it
    // is stored now.
    domain::ApplicationSession session = _repository->Get();
    session.Auth = tokens;
    _repository->Save(session);
    co_return tokens;
}

} // namespace kemu::application
