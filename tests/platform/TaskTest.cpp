/*
 * Checks how coroutine tasks behave: what they keep alive, where their failures go, how they
 * combine and cancel, and how background work returns to the caller. Most tests start a task, move
 * the test clock or await the task, then look at its result or at the console. Counter, FailAfter
 * and PassOn are the small coroutines that they feed in.
 */
#include "platform/Task.h"

#include "platform/Background.h"
#include "platform/Cancellation.h"
#include "support/platform/Testing.h"

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace kemu::test {
namespace {

struct Counter : std::enable_shared_from_this<Counter>
{
    // Count is written after the wait, so the object must still exist then, even if every caller
    // has dropped its pointer.
    Task<int> CountLater()
    {
        co_await Delay(1s);
        co_return ++Count;
    }

    int Count = 0;
};

Task<> FailAfter(Duration delay, QString message)
{
    co_await Delay(delay);
    throw InvalidOperation(message);
}

Task<> PassOn(Task<> task)
{
    co_await task;
}

TEST(Task, KeepsItsObjectAliveUntilItEnds)
{
    auto counter = std::make_shared<Counter>();
    const std::weak_ptr<Counter> watch = counter;
    const Task<int> task = counter->CountLater();

    // From here only the unfinished coroutine can own the counter. It must let go on ending,
    // although `task` lives on with the result.
    counter.reset();
    EXPECT_FALSE(watch.expired());
    AdvanceClock(1s);
    EXPECT_EQ(task.Result(), 1);
    EXPECT_TRUE(watch.expired());
}

TEST(Task, AnUnawaitedFailureReachesTheHandlerOnce)
{
    const ConsoleSpy console;
    // The failure crosses two tasks but may be logged only once. The wait of 2s below carries the
    // clock past it, and that second failure is caught, so it must not be logged.
    Forget(PassOn(FailAfter(1s, u"lost"_s)));
    EXPECT_THROW(AwaitSkippingWaits(FailAfter(2s, u"seen"_s)), InvalidOperation);

    EXPECT_EQ(console.Messages(LogType::Exception), QStringList{u"InvalidOperation: lost"_s});
}

TEST(Task, WhenAllWaitsForEveryTaskAndFailsWithTheFirst)
{
    const ConsoleSpy console;
    // The second task fails earlier, at 1s, so getting "first" shows that the order of the list
    // decides, not that of time. At 2s the delay of 3s still holds the whole back.
    const Task<> all = WhenAll({FailAfter(2s, u"first"_s), FailAfter(1s, u"second"_s), Delay(3s)});
    AdvanceClock(2s);
    EXPECT_FALSE(all.IsDone());
    EXPECT_EQ(ExceptionMessage(AwaitSkippingWaits(FailureOf(all))), u"first"_s);
    EXPECT_TRUE(console.Messages().isEmpty());

    const auto counter = std::make_shared<Counter>();
    EXPECT_EQ(AwaitSkippingWaits(WhenAll(std::vector{counter->CountLater(), counter->CountLater()})),
              (std::vector{1, 2}));
}

TEST(Task, ACompletionSourceIsSettledOnce)
{
    const CompletionSource<int> source;
    const Task<int> waiting = WaitFor(source, {});
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_EQ(waiting.Result(), 1);
}

TEST(Task, ALinkedTokenCancelsOnALaterTurn)
{
    std::stop_source first;
    const std::stop_source second;
    const LinkedStopSource linked{first.get_token(), second.get_token()};
    const Task<> waiting = Delay(1h, linked.Token());

    first.request_stop();
    // The request does not end the task within the call itself; awaiting it lets the cancellation
    // arrive.
    EXPECT_FALSE(waiting.IsDone());
    EXPECT_THROW(Await(waiting), OperationCanceled);
    EXPECT_FALSE(second.stop_requested());
}

TEST(Task, BackgroundJobsBringBackTheirValueOrFailure)
{
    EXPECT_FALSE(Await(RunInBackground([] { return IsMainThread(); })));
    EXPECT_THROW(Await(RunInBackground([] { throw IoError(); })), IoError);
    EXPECT_FALSE(RealTimeWork::IsPending());
}

TEST(Task, BackgroundJobsShareAFewThreads)
{
    constexpr int Jobs = 8;
    std::mutex lock;
    std::condition_variable started;
    int running = 0;
    std::set<std::thread::id> threads;
    std::vector<Task<>> jobs;
    for (int job = 0; job < Jobs; ++job) {
        // Each waits a little for all to start, so that a pool with a thread for each would use them all.
        jobs.push_back(RunInBackground([&] {
            // The lock guards `threads` and `running`; wait_for gives it up while waiting, so
            // other jobs can get in.
            std::unique_lock held(lock);
            threads.insert(std::this_thread::get_id());
            ++running;
            started.notify_all();
            started.wait_for(held, 100ms, [&] { return running == Jobs; });
        }));
    }
    // The jobs hold references to the locals above, so all must end before those are read without
    // the lock or destroyed.
    for (const auto& job : jobs) {
        Await(job);
    }
    EXPECT_LE(threads.size(), 4U);
}

TEST(Task, AResetReleasesWhatUnfinishedTasksHold)
{
    auto counter = std::make_shared<Counter>();
    const std::weak_ptr<Counter> watch = counter;
    // The exchange leaves `counter` empty, and the temporary owner dies with this statement, so
    // only the suspended coroutine still holds the object.
    Forget(FailureOf(std::exchange(counter, {})->CountLater()));

    RestartProcess();
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace kemu::test
