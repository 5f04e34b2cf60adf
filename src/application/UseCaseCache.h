#pragma once

#include "application/IRequest.h"
#include "domain/account/User.h"
#include "platform/ProcessState.h"

namespace kemu::application {

class LoginUseCase;
class RefreshTokenUseCase;

/// What the request runner recovers from an expired session with. A sign-in fills it, a sign-out
/// empties it. Each use case is there whenever its request is.
struct UseCaseCache
{
    static UseCaseCache& Instance() { return ProcessWide<UseCaseCache>(); }
    static void ClearAll() { Instance() = {}; }

    std::shared_ptr<application::LoginUseCase> LoginUseCase;
    std::shared_ptr<application::RefreshTokenUseCase> RefreshTokenUseCase;
    RequestPtr<domain::UserPtr> LoginRequest;
    RequestPtr<domain::AuthTokenPair> RefreshTokenRequest;
};

} // namespace kemu::application
