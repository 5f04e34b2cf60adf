#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace kemu {

/// Keeps a listener, or a scheduled call, in force until it is reset or destroyed. It may outlive
/// what it subscribed to.
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<const void> listener) : _listener(std::move(listener)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept = default;

    void Reset() { _listener.reset(); }
    explicit operator bool() const { return _listener != nullptr; }

private:
    std::shared_ptr<const void> _listener;
};

/// A signal for classes that are no `QObject`. Listeners run synchronously, in the order they
/// subscribed, on the thread that raises. One that subscribes during a raise waits for the next;
/// one that has unsubscribed is not called any more.
template <typename... Args>
class Event
{
public:
    using Listener = std::function<void(Args...)>;

    Subscription Subscribe(Listener listener)
    {
        auto held = std::make_shared<const Listener>(std::move(listener));
        const std::scoped_lock lock(_lock);
        std::erase_if(_listeners, [](const auto& entry) { return entry.expired(); });
        _listeners.push_back(held);
        return Subscription(std::move(held));
    }

    void Raise(Args... args) const
    {
        for (const auto& entry : Snapshot()) {
            if (const auto listener = entry.lock())
                (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<const Listener>> Snapshot() const
    {
        const std::scoped_lock lock(_lock);
        return _listeners;
    }

    mutable std::mutex _lock;
    std::vector<std::weak_ptr<const Listener>> _listeners;
};

} // namespace kemu
