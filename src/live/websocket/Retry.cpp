/*
 * Awaits the action once per interval of the policy and returns at the first success. A failure is
 * kept, logged and followed by its interval's wait. With the default 0, 3 and 5 seconds, three
 * failures mean 8 seconds of waiting before the error comes out.
 */
#include "live/websocket/Retry.h"

#include "live/websocket/LogHelper.h"
#include "platform/Text.h"

#include <QScopedValueRollback>

namespace kemu::live {

Retry::Retry(std::function<Task<>()> action, RetryPolicy policy, std::stop_token cancellation)
    : _action(std::move(action))
    , _policy(std::move(policy))
    , _cancellation(std::move(cancellation))
{}

Task<> Retry::RunAsync()
{
    // The flag is restored on success and on an exception alike.
    const QScopedValueRollback running(_isRunning, true);
    std::exception_ptr lastFailure;
    for (const Duration interval : _policy.Intervals) {
        try {
            co_return co_await _action();
        } catch (...) {
            lastFailure = std::current_exception();
        }
        LogHelper::w(u"Failed action\n cause=>%1: %2\n msg=>%2"_s.arg(ExceptionName(lastFailure),
                                                                      ExceptionMessage(lastFailure)));
        LogHelper::d(u"Retry after %1s"_s.arg(std::chrono::duration<double>(interval).count()));
        co_await Delay(interval, _cancellation);
        LogHelper::d(u"Retry!"_s);
    }
    // Empty here means that the policy had no intervals, so the action was not run.
    if (!lastFailure)
        throw Exception(u"Retry failed. but no exception occurred."_s);
    LogHelper::e(u"All retry failed."_s);
    std::rethrow_exception(lastFailure);
}

} // namespace kemu::live
