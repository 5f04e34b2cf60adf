#pragma once

#include "application/IRequest.h"
#include "domain/account/ICountriesRepository.h"
#include "domain/account/User.h"

#include <functional>

/// How the sign-in use cases, which know no concrete request, get the two that recovery needs.
namespace kemu::application::RequestDelegates {

using CreateLoginRequestDelegate =
    std::function<RequestPtr<domain::UserPtr>(domain::UserSessionPtr, domain::CountriesRepositoryPtr)>;

/// Is given the refresh token.
using CreateRefreshTokenRequestDelegate = std::function<RequestPtr<domain::AuthTokenPair>(domain::AuthToken)>;

} // namespace kemu::application::RequestDelegates
