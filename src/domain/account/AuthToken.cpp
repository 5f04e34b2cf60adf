/*
 * Judges expiry by the date alone; a token without a date never expires, and one due at 18:00
 * counts as expired just after 00:00 that day.
 */
#include "domain/account/AuthToken.h"

namespace kemu::domain {

bool AuthToken::IsExpired() const
{
    return ExpiredDate && DateTime::UtcNow() > ExpiredDate->Date();
}

} // namespace kemu::domain
