/*
 * Looks up one wait by its index: of three waits, 0 to 2 are given and 3 throws.
 */
#include "application/RetryPolicy.h"

#include "platform/Text.h"

namespace kemu::application {

Duration RetryPolicy::Interval(unsigned index) const
{
    if (index >= RetryCount())
        throw ArgumentOutOfRange(
            u"Retry intervals %1 counts. but you specify %2"_s.arg(RetryCount()).arg(index));
    return _retryIntervals[index];
}

} // namespace kemu::application
