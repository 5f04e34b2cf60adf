#pragma once

#include "platform/Task.h"

#include <functional>
#include <initializer_list>
#include <list>
#include <stop_token>

namespace kemu {

/// Throws `OperationCanceled` when the token has fired.
void ThrowIfCancelled(const std::stop_token& token);

/// A stop source that also fires when any of the given tokens does.
class LinkedStopSource
{
public:
    LinkedStopSource(std::initializer_list<std::stop_token> tokens);
    Q_DISABLE_COPY_MOVE(LinkedStopSource)
    ~LinkedStopSource() = default;

    std::stop_token Token() const { return _source.get_token(); }
    void RequestStop() { _source.request_stop(); }

private:
    std::stop_source _source;
    std::list<std::stop_callback<std::function<void()>>> _links;
};

/// Runs an action on the main thread when the token fires while this object lives. The action is
/// posted, never run inside `request_stop`: whoever cancels may be half-way through a destructor.
class OnCancelled
{
public:
    OnCancelled(const std::stop_token& token, std::function<void()> action);

private:
    std::stop_callback<std::function<void()>> _callback;
};

/// The source's task, which ends with `OperationCanceled` if the token fires before it is settled.
template <typename T>
Task<T> WaitFor(CompletionSource<T> source, std::stop_token token)
{
    const OnCancelled cancellation(token, [source] { source.TrySetCanceled(); });
    co_return co_await source.GetTask();
}

} // namespace kemu
