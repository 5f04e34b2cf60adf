#pragma once

#include "platform/Exception.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace kemu {

template <typename T = void>
class Task;

namespace detail {

/// The outcome that a task and those who await it share. A failure that nobody has seen when the
/// last of them lets go is handed to the log handler.
struct TaskOutcome
{
    TaskOutcome() = default;
    Q_DISABLE_COPY_MOVE(TaskOutcome)
    ~TaskOutcome();

    bool Done = false;
    bool Observed = false;
    std::exception_ptr Failure;
    std::vector<std::coroutine_handle<>> Waiters;
};

template <typename T>
using Storable = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T>
struct TaskState : TaskOutcome
{
    std::optional<Storable<T>> Value;
};

/// Marks the outcome as final and resumes its waiters in the order they came.
void Settle(std::shared_ptr<TaskOutcome> outcome) noexcept;

class PromiseBase
{
public:
    struct FinalAwaiter : std::suspend_always
    {
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) noexcept
        {
            handle.promise().Finish();
        }
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _outcome->Failure = std::current_exception(); }

    /// Destroys every unfinished coroutine, the newest first, without resuming any.
    static void AbandonAll();

protected:
    explicit PromiseBase(std::shared_ptr<TaskOutcome> outcome);
    Q_DISABLE_COPY_MOVE(PromiseBase)
    ~PromiseBase();

    std::shared_ptr<TaskOutcome> _outcome;
    std::shared_ptr<const void> _owner;
    std::coroutine_handle<> _frame;

private:
    void Finish() noexcept;

    PromiseBase* _older = nullptr;
    PromiseBase* _newer = nullptr;
};

template <typename T>
struct Returning : PromiseBase
{
    Returning() : PromiseBase(std::make_shared<TaskState<T>>()) {}

    template <typename U = T>
        requires std::convertible_to<U, T>
    void return_value(U&& value)
    {
        static_cast<TaskState<T>&>(*_outcome).Value.emplace(std::forward<U>(value));
    }
};

template <>
struct Returning<void> : PromiseBase
{
    Returning() : PromiseBase(std::make_shared<TaskState<void>>()) {}

    void return_void() {}
};

template <typename T>
struct Promise : Returning<T>
{
    Promise() = default;

    /// A member coroutine receives its object first: a shared-owned one lives until the task ends.
    template <typename Self, typename... Arguments>
        requires requires(Self& self) { self.weak_from_this().lock(); }
    explicit Promise(Self& self, Arguments&...)
    {
        this->_owner = self.weak_from_this().lock();
    }

    Task<T> get_return_object()
    {
        this->_frame = std::coroutine_handle<Promise>::from_promise(*this);
        return Task<T>(std::static_pointer_cast<TaskState<T>>(this->_outcome));
    }
};

} // namespace detail

/// Work that has already started and ends with a value or a failure, on the main thread.
/// Copies share the outcome, so several may await one task. Dropping a task does not stop its work.
template <typename T>
class [[nodiscard]] Task
{
public:
    using promise_type = detail::Promise<T>;
    using ValueType = T;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state->Done; }

    /// The value of a finished task; throws its failure.
    T Result() const
    {
        Q_ASSERT(IsDone());
        _state->Observed = true;
        if (_state->Failure)
            std::rethrow_exception(_state->Failure);
        if constexpr (std::is_void_v<T>)
            return;
        else if constexpr (std::is_copy_constructible_v<T>)
            return *_state->Value;
        else
            return std::move(*_state->Value);
    }

    class Awaiter;
    Awaiter operator co_await() const { return Awaiter(*this); }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

template <typename T>
class Task<T>::Awaiter
{
public:
    explicit Awaiter(Task task) : _task(std::move(task)) {}
    Q_DISABLE_COPY_MOVE(Awaiter)
    ~Awaiter() { std::erase(_task._state->Waiters, _waiter); }

    bool await_ready() const { return _task.IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter) { _task._state->Waiters.push_back(_waiter = waiter); }
    T await_resume() const { return _task.Result(); }

private:
    Task _task;
    std::coroutine_handle<> _waiter;
};

/// Lets a task run on unawaited. Its failure, if it has one, reaches the log handler once.
template <typename T>
void Forget(Task<T> /*task*/)
{}

/// A task that is ended by hand, on the main thread. The first outcome counts; later ones return
/// false. Waiters resume inside the call that settles it. Copies share the task.
template <typename T = void>
class CompletionSource
{
public:
    CompletionSource() { _state->Observed = true; }

    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsSettled() const { return _state->Done; }

    bool TrySetResult(detail::Storable<T> value = {}) const
    {
        if (IsSettled())
            return false;
        _state->Value.emplace(std::move(value));
        detail::Settle(_state);
        return true;
    }

    bool TrySetException(std::exception_ptr failure) const
    {
        if (IsSettled())
            return false;
        _state->Failure = std::move(failure);
        detail::Settle(_state);
        return true;
    }

    bool TrySetCanceled() const
    {
        return !IsSettled() && TrySetException(std::make_exception_ptr(OperationCanceled()));
    }

private:
    std::shared_ptr<detail::TaskState<T>> _state = std::make_shared<detail::TaskState<T>>();
};

/// A task that has already succeeded, for operations that have nothing to wait for.
Task<> CompletedTask();

/// Waits until every task has ended, then fails with the first failure in the list, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Waits for a task and gives its failure, or null: recovery that has to await cannot stand in a
/// `catch` block. Awaiting the task again gives its value.
template <typename T>
Task<std::exception_ptr> FailureOf(Task<T> task)
{
    try {
        co_await task;
    } catch (...) {
        co_return std::current_exception();
    }
    co_return nullptr;
}

/// As `WhenAll` above, with the values in the order of the tasks.
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    for (const Task<T>& task : tasks)
        co_await FailureOf(task);
    std::vector<T> values;
    values.reserve(tasks.size());
    for (const Task<T>& task : tasks)
        values.push_back(task.Result());
    co_return values;
}

} // namespace kemu
