/*
 * Checks the clock that delays and timeouts run on: scheduled calls, waits of zero, pauses and
 * restarts. Most tests move it by hand, so their times are exact; one lets it follow real time and
 * can check bounds only.
 */
#include "platform/FrameClock.h"

#include "platform/AppEvents.h"
#include "platform/ProcessState.h"
#include "support/platform/Testing.h"
#include "support/platform/Waiting.h"

namespace kemu::test {
namespace {

TEST(FrameClock, RunsCallsInOrderAtTheirTimeUnlessDropped)
{
    FrameClock& clock = FrameClock::Instance();
    const Duration start = clock.Now();
    std::vector<Duration> times;
    const auto note = [&] { times.push_back(clock.Now() - start); };

    // The later call is scheduled first, so the order of the results comes from the due times.
    const Subscription late = clock.Schedule(3s, note);
    const Subscription early = clock.Schedule(1s, note);
    // Resetting the subscription at once drops the call, so 2 s is missing from the result.
    clock.Schedule(2s, note).Reset();
    clock.Advance(10s);

    // During a long advance each call sees its own due time, not the 10 s at the end.
    EXPECT_EQ(times, (std::vector<Duration>{1s, 3s}));
    EXPECT_EQ(clock.NextDueIn(), std::nullopt);
}

TEST(FrameClock, AWaitOfZeroEndsOnALaterFrame)
{
    const Task<> wait = Delay(0s);
    ProcessEvents();
    EXPECT_FALSE(wait.IsDone());
    AdvanceClock(0ms);
    EXPECT_TRUE(wait.IsDone());
}

TEST(FrameClock, ATimeoutDoesNotRunWhileTheAppIsPaused)
{
    const Timeout timeout(6s);
    AdvanceClock(5s);
    AppEvents::Instance().NotifyPause(true);
    AdvanceClock(1min);
    AppEvents::Instance().NotifyPause(false);
    // 5 s and 999 ms make 5.999 s; the paused minute does not count, so one more millisecond fires
    // the timeout.
    AdvanceClock(999ms);
    EXPECT_FALSE(timeout.HasFired());
    AdvanceClock(1ms);
    EXPECT_TRUE(timeout.HasFired());
}

TEST(FrameClock, FollowsRealTimeAndMakesNoJumpOnResume)
{
    ResetProcessState();
    const FrameClock& clock = FrameClock::Instance();
    const Task<> wait = Delay(20ms);
    AppEvents::Instance().NotifyPause(true);
    const Duration pausedAt = clock.Now();

    QElapsedTimer real;
    real.start();
    // 50 ms of real time would be enough for the 20 ms delay if the pause did not hold it.
    WaitUntil([&real] { return real.hasExpired(50); });
    EXPECT_FALSE(wait.IsDone());

    // Restarted before the resume, so the real time measured can't be less than what the clock may
    // have gained. Catching up on the pause would add at least 50 ms and break the bound.
    real.restart();
    AppEvents::Instance().NotifyPause(false);
    Await(wait);
    const Duration sinceResume = clock.Now() - pausedAt;
    EXPECT_LE(sinceResume.count(), real.elapsed());
}

TEST(FrameClock, AnIdleTimeOutCountsFromItsLastRestart)
{
    IdleTimeout idle(10s);
    AdvanceClock(6s);
    idle.Restart();
    AdvanceClock(9s);
    EXPECT_FALSE(idle.HasFired()) << "15 s in all, 9 s idle.";
    AdvanceClock(1s);
    EXPECT_TRUE(idle.HasFired());
}

} // namespace
} // namespace kemu::test
