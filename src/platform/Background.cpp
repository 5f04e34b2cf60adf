#include "platform/Background.h"

#include "platform/Console.h"
#include "platform/ProcessState.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

namespace kemu {

namespace {

/// Receives the posted actions, so that a process-wide reset drops those that have not run.
struct MainThreadMailbox : QObject
{
    MainThreadMailbox() { moveToThread(QCoreApplication::instance()->thread()); }
};

struct RealTimeLedger
{
    std::shared_ptr<const int> Share = std::make_shared<const int>();
};

} // namespace

bool IsMainThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

void PostToMainThread(std::function<void()> action)
{
    QMetaObject::invokeMethod(
        &ProcessWide<MainThreadMailbox>(), [action = std::move(action)] { ReportingFailures(action); },
        Qt::QueuedConnection);
}

RealTimeWork::RealTimeWork() : _share(ProcessWide<RealTimeLedger>().Share) {}

bool RealTimeWork::IsPending()
{
    return ProcessWide<RealTimeLedger>().Share.use_count() > 1;
}

Task<> detail::RunOnPool(std::function<void()> job)
{
    const RealTimeWork work;
    const CompletionSource<> done;
    QThreadPool::globalInstance()->start([done, job = std::move(job)] {
        try {
            job();
            PostToMainThread([done] { done.TrySetResult(); });
        } catch (...) {
            PostToMainThread([done, failure = std::current_exception()] { done.TrySetException(failure); });
        }
    });
    co_await done.GetTask();
}

} // namespace kemu
