#pragma once

#include "domain/account/User.h"
#include "platform/Task.h"

#include <stop_token>

// The sign-in use cases, put together with the real requests, the stored session and the live channel.

namespace kemu::usecases {

/// With the session's address and password.
Task<domain::UserPtr> SignInAsync(domain::UserSessionPtr session, std::stop_token token = {});

/// With the stored tokens. Fails with `UnAuthorized` when the server no longer takes them.
Task<domain::UserPtr> AutoSignInAsync(std::stop_token token = {});

Task<domain::UserPtr> SignUpAsync(domain::UserSessionPtr session, std::stop_token token = {});

void SignOut();

} // namespace kemu::usecases
