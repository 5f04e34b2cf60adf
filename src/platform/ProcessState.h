#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace kemu {

namespace detail {

std::recursive_mutex& ProcessStateLock();
void OnProcessStateReset(std::function<void()> drop);

template <typename T>
inline std::atomic<T*> processWideInstance = nullptr;

} // namespace detail

/// The process's one `T`, created on first use from any thread and dropped by `ResetProcessState`.
template <typename T>
T& ProcessWide()
{
    std::atomic<T*>& instance = detail::processWideInstance<T>;
    if (T* existing = instance.load())
        return *existing;

    const std::scoped_lock lock(detail::ProcessStateLock());
    if (!instance.load()) {
        const std::shared_ptr<T> created = std::make_shared<T>();
        instance = created.get();
        detail::OnProcessStateReset([created] { detail::processWideInstance<T> = nullptr; });
    }
    return *instance.load();
}

/// Abandons unfinished tasks and drops all process-wide state, the newest first: the app is as it
/// was before its start. Runs at exit and between tests.
void ResetProcessState();

/// The process's implementation of a platform interface: `Interface::CreateDefault()` until another
/// one is provided. Main thread only.
template <typename Interface>
class Service
{
public:
    static Interface& Get()
    {
        std::shared_ptr<Interface>& current = ProcessWide<Service>()._current;
        if (!current)
            current = Interface::CreateDefault();
        return *current;
    }

    static void Provide(std::shared_ptr<Interface> implementation)
    {
        ProcessWide<Service>()._current = std::move(implementation);
    }

private:
    std::shared_ptr<Interface> _current;
};

} // namespace kemu
