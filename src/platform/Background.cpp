#include "platform/Background.h"

#include "platform/Console.h"
#include "platform/ProcessState.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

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

/// Each thread that ever ran a job keeps a stack, a heap of its own and the blocks it freed last for as long
/// as the process lives, so a pool as wide as the processor holds a little more memory after every burst of
/// pictures that happens to need one more thread.
constexpr int MostBackgroundThreads = 4;

QThreadPool& Pool()
{
    static QThreadPool* const pool = [] {
        auto* global = QThreadPool::globalInstance();
        global->setMaxThreadCount(std::min(global->maxThreadCount(), MostBackgroundThreads));
        return global;
    }();
    return *pool;
}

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
    Pool().start([done, job = std::move(job)] {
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
