#include "platform/ProcessState.h"

#include "platform/Task.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <vector>

namespace kemu {

namespace {

std::vector<std::function<void()>>& Drops()
{
    // Never destroyed: what is left at exit must not be torn down after Qt has gone.
    static auto& drops = *new std::vector<std::function<void()>>();
    return drops;
}

std::function<void()> TakeNewestDrop()
{
    const std::scoped_lock lock(detail::ProcessStateLock());
    if (Drops().empty())
        return {};
    auto drop = std::move(Drops().back());
    Drops().pop_back();
    return drop;
}

} // namespace

std::recursive_mutex& detail::ProcessStateLock()
{
    static std::recursive_mutex lock;
    return lock;
}

void detail::OnProcessStateReset(std::function<void()> drop)
{
    Drops().push_back(std::move(drop));
}

void ResetProcessState()
{
    // A destructor may start a task or touch state that is already gone, so go on until nothing is left.
    for (;;) {
        detail::PromiseBase::AbandonAll();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto drop = TakeNewestDrop();
        if (!drop)
            return;
        drop();
    }
}

} // namespace kemu
