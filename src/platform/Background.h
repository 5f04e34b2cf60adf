#pragma once

#include "platform/Task.h"

#include <functional>
#include <memory>

namespace kemu {

bool IsMainThread();

/// Runs the action on a later turn of the main event loop; callable from any thread.
/// What it throws goes to the log handler.
void PostToMainThread(std::function<void()> action);

/// Marks, while it lives, work that takes real time rather than frame time: an HTTP exchange, a
/// background job. Whoever drives the frame clock by hand waits for such work before moving it.
class RealTimeWork
{
public:
    RealTimeWork();

    static bool IsPending();

private:
    std::shared_ptr<const void> _share;
};

namespace detail {
Task<> RunOnPool(std::function<void()> job);
}

/// Runs the job on a pool thread and continues on the main thread with its result or failure.
/// The job works on what it captured by value, and starts no task.
template <typename Job>
Task<std::invoke_result_t<Job&>> RunInBackground(Job job)
{
    using Result = std::invoke_result_t<Job&>;
    if constexpr (std::is_void_v<Result>) {
        co_await detail::RunOnPool(std::move(job));
    } else {
        const auto result = std::make_shared<std::optional<Result>>();
        co_await detail::RunOnPool([result, job = std::move(job)]() mutable { result->emplace(job()); });
        co_return std::move(**result);
    }
}

} // namespace kemu
