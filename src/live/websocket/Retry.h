#pragma once

#include "platform/FrameClock.h"
#include "platform/Task.h"

#include <functional>
#include <stop_token>
#include <vector>

namespace kemu::live {

struct RetryPolicy
{
    static RetryPolicy DefaultPolicy() { return {{0s, 3s, 5s}}; }

    /// The number of attempts.
    int MaxRetryCount() const { return static_cast<int>(Intervals.size()); }

    /// The wait after each failed attempt, the last one included.
    std::vector<Duration> Intervals;
};

/// Runs an action until it succeeds or the policy is used up.
class Retry : public std::enable_shared_from_this<Retry>
{
public:
    Retry(std::function<Task<>()> action, RetryPolicy policy, std::stop_token cancellation);

    /// Fails with the last attempt's failure, or with `OperationCanceled`.
    Task<> RunAsync();
    bool IsRunning() const { return _isRunning; }

private:
    std::function<Task<>()> _action;
    RetryPolicy _policy;
    std::stop_token _cancellation;
    bool _isRunning = false;
};

} // namespace kemu::live
