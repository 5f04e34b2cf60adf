#include "platform/Background.h"

#include "platform/Console.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <mutex>

namespace kemu {

struct detail::RealTimeLedger
{
    std::mutex Lock;
    /// The oldest first.
    std::list<RealTimeEntry> Entries;
};

namespace {

/// Receives the posted actions, so that a process-wide reset drops those that have not run.
struct MainThreadMailbox : QObject
{
    MainThreadMailbox() { moveToThread(QCoreApplication::instance()->thread()); }
};

struct RealTimeLedgers
{
    /// A reset starts a new one; work that outlives it leaves the new one alone.
    std::shared_ptr<detail::RealTimeLedger> Current = std::make_shared<detail::RealTimeLedger>();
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

RealTimeWork::RealTimeWork(QString what) : _ledger(ProcessWide<RealTimeLedgers>().Current)
{
    const std::scoped_lock lock(_ledger->Lock);
    _entry =
        _ledger->Entries.insert(_ledger->Entries.end(), {std::move(what), std::chrono::steady_clock::now()});
}

RealTimeWork::~RealTimeWork()
{
    const std::scoped_lock lock(_ledger->Lock);
    _ledger->Entries.erase(_entry);
}

bool RealTimeWork::IsPending()
{
    detail::RealTimeLedger& ledger = *ProcessWide<RealTimeLedgers>().Current;
    const std::scoped_lock lock(ledger.Lock);
    return !ledger.Entries.empty();
}

std::vector<RealTimeWork::Piece> RealTimeWork::Pending()
{
    detail::RealTimeLedger& ledger = *ProcessWide<RealTimeLedgers>().Current;
    const std::scoped_lock lock(ledger.Lock);
    const auto now = std::chrono::steady_clock::now();
    std::vector<Piece> pieces;
    for (const detail::RealTimeEntry& entry : ledger.Entries)
        pieces.push_back({entry.What, std::chrono::duration_cast<Duration>(now - entry.Since)});
    return pieces;
}

Task<> detail::RunOnPool(std::function<void()> job, std::source_location where)
{
    const RealTimeWork work(
        u"a background job from %1:%2"_s.arg(QString::fromUtf8(where.file_name())).arg(where.line()));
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
