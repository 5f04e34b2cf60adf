#pragma once

#include "platform/DateTime.h"

#include <QString>

#include <optional>

namespace kemu::domain {

struct AuthToken
{
    QString Token;
    std::optional<DateTime> ExpiredDate;

    bool HasExpireDate() const { return ExpiredDate.has_value(); }
    /// A token is given up at the start of the day on which it expires.
    bool IsExpired() const;
};

struct AuthTokenPair
{
    AuthToken AccessToken;
    AuthToken RefreshToken;
};

} // namespace kemu::domain
