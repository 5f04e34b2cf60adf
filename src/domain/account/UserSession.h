#pragma once

#include "domain/account/AuthToken.h"
#include "domain/account/Credentials.h"
#include "domain/account/Locale.h"

#include <memory>

namespace kemu::domain {

/// What the app needs to sign an account in again. Shared: a change made here is seen by the
/// `User` and by every request that holds the session.
struct UserSession
{
    domain::EmailAddress EmailAddress;
    UserPassword Password;
    LocalizeLocale Locale;
    LocalizeCountry Country;

    void SetNewEmailAddress(domain::EmailAddress address) { EmailAddress = std::move(address); }
    void SetNewPassword(UserPassword password) { Password = std::move(password); }
    void SetNewLanguage(LocalizeLocale locale) { Locale = std::move(locale); }
    void SetNewCountry(LocalizeCountry country) { Country = std::move(country); }
};

using UserSessionPtr = std::shared_ptr<UserSession>;

/// What the session store saves and restores.
struct ApplicationSession
{
    int UserId = 0;
    UserSessionPtr UserSession;
    AuthTokenPair Auth;
};

} // namespace kemu::domain
