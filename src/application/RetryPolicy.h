#pragma once

#include "platform/FrameClock.h"

#include <vector>

namespace kemu::application {

/// The waits between attempts. A run makes as many attempts as there are waits, and at least one,
/// so the last wait is never waited.
class RetryPolicy
{
public:
    explicit RetryPolicy(std::vector<Duration> retryIntervals) : _retryIntervals(std::move(retryIntervals)) {}

    static RetryPolicy Default() { return RetryPolicy({0s, 1s, 3s}); }

    unsigned RetryCount() const { return static_cast<unsigned>(_retryIntervals.size()); }
    /// Throws `ArgumentOutOfRange`.
    Duration Interval(unsigned index) const;

private:
    std::vector<Duration> _retryIntervals;
};

} // namespace kemu::application
