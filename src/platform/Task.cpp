#include "platform/Task.h"

#include "platform/Console.h"

#include <QScopedValueRollback>

namespace kemu {

namespace detail {

namespace {

// The bookkeeping that the process-wide reset itself relies on, hence not `ProcessWide`.
thread_local PromiseBase* newestPromise = nullptr;
thread_local bool abandoning = false;

} // namespace

TaskOutcome::~TaskOutcome()
{
    if (Failure && !Observed && !abandoning)
        Console::LogException(Failure);
}

void Settle(std::shared_ptr<TaskOutcome> outcome) noexcept
{
    outcome->Done = true;
    if (abandoning)
        return;
    for (const auto waiter : std::exchange(outcome->Waiters, {}))
        waiter.resume();
}

PromiseBase::PromiseBase(std::shared_ptr<TaskOutcome> outcome)
    : _outcome(std::move(outcome))
    , _older(std::exchange(newestPromise, this))
{
    if (_older)
        _older->_newer = this;
}

PromiseBase::~PromiseBase()
{
    if (_older)
        _older->_newer = _newer;
    (_newer ? _newer->_older : newestPromise) = _older;
}

void PromiseBase::Finish() noexcept
{
    // The frame goes first, so that a waiter finds everything released that the coroutine held.
    auto outcome = std::move(_outcome);
    _frame.destroy();
    Settle(std::move(outcome));
}

void PromiseBase::AbandonAll()
{
    const QScopedValueRollback guard(abandoning, true);
    while (newestPromise)
        newestPromise->_frame.destroy();
}

} // namespace detail

Task<> CompletedTask()
{
    co_return;
}

Task<> WhenAll(std::vector<Task<>> tasks)
{
    for (const Task<>& task : tasks)
        co_await FailureOf(task);
    for (const Task<>& task : tasks)
        task.Result();
}

} // namespace kemu
