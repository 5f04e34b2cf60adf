#pragma once

#include "platform/FrameClock.h"
#include "platform/Task.h"

#include <functional>
#include <source_location>

namespace kemu::test {

/// Runs the event loop, and frames, until the condition holds; frame time stands still. Throws,
/// failing the test, when it has not come true within a generous span of real time.
void WaitUntil(const std::function<bool()>& condition,
               std::source_location where = std::source_location::current());

/// As `WaitUntil`, but whenever no request or background job is under way, frame time jumps to
/// whatever is due next. So waits pass at once and no request times out.
void SkipWaitsUntil(const std::function<bool()>& condition,
                    std::source_location where = std::source_location::current());

/// Moves frame time on, letting the event loop run at each point where something is due.
void AdvanceClock(Duration duration);

/// Runs what is already posted to the event loop.
void ProcessEvents();

/// The real-time work under way, each piece with how long it has been, for a failure's message; empty when
/// there is none.
QString DescribePendingWork();

/// The task's value, or its failure thrown; see `WaitUntil`.
template <typename T>
T Await(const Task<T>& task, std::source_location where = std::source_location::current())
{
    WaitUntil([&task] { return task.IsDone(); }, where);
    return task.Result();
}

/// The task's value, or its failure thrown; see `SkipWaitsUntil`.
template <typename T>
T AwaitSkippingWaits(const Task<T>& task, std::source_location where = std::source_location::current())
{
    SkipWaitsUntil([&task] { return task.IsDone(); }, where);
    return task.Result();
}

} // namespace kemu::test
