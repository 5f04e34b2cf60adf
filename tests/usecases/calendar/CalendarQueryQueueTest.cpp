/*
 * Exercises the queue that fetches monthly and daily activity, reports each outcome to listeners
 * and keeps the months in a repository. The fixture records completions and errors in one list, so
 * a test can compare the exact order of events. Wall clock and server clock are pinned, because
 * the queue uses the current day both to name a query and to place its result. The queue is a
 * single shared instance, and every fixture test gives it a repository of its own.
 */
#include "usecases/calendar/CalendarQueryQueue.h"

#include "application/Errors.h"
#include "application/signin/SwitchPlayerUseCase.h"
#include "platform/WallClock.h"
#include "requests/playdata/ActivityRequests.h"
#include "storage/caches/InMemoryMonthlyActivityRepository.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

using namespace usecases;
using domain::MonthlyActivity;

constexpr auto ZeroOne = domain::CalendarType::ZeroOne;
const QString MonthOperation = u"GetZeroOneActivityList"_s;

// Adds up the entries of DayStatsOf80 over all days, which gives one number for comparing two
// months.
int GamesIn(const MonthlyActivity& month)
{
    int games = 0;
    for (const domain::DailyActivity& day : month.DailyActivities())
        games += static_cast<int>(day.DayStatsOf80.size());
    return games;
}

/// It is noon on 31 March 2026, on the device and on the server.
class CalendarQueue : public SignedIn
{
protected:
    CalendarQueue()
    {
        WallClock::SetZone(QTimeZone::utc());
        WallClock::SetNow(DateTime(2026, 3, 31, 12, 0, 0, 0, DateTimeKind::Utc));
        sandbox.Control(u"setClock"_s, {{"now", "2026-03-31T12:00:00Z"}});
        queue.SetRepository(repository);
    }

    void QueueMonth(int month)
    {
        queue.Enqueue(CalendarQueryAction(2026, month, ZeroOne,
                                          std::make_shared<requests::GetZeroOneMonthlyActivity>(2026, month),
                                          storage::PpUserSessionRepository::Create()));
    }

    void QueueToday()
    {
        queue.Enqueue(TodaysActivityQueryAction(ZeroOne,
                                                std::make_shared<requests::GetTodaysZeroOneActivity>(),
                                                storage::PpUserSessionRepository::Create()));
    }

    // Waits for a total since the test began, not for that many further reports. Completions and
    // errors both count.
    void AwaitReports(qsizetype count)
    {
        SkipWaitsUntil([&] { return reports.size() >= count; });
    }

    bool IsStored(int month) { return AwaitSkippingWaits(repository->HasDataAsync(2026, month, ZeroOne)); }
    MonthlyActivity Stored(int month)
    {
        return AwaitSkippingWaits(repository->GetAsync(2026, month, ZeroOne));
    }

    CalendarQueryQueue& queue = CalendarQueryQueue::Instance();
    const std::shared_ptr<domain::IMonthlyActivityRepository> repository =
        storage::InMemoryMonthlyActivityRepository::Create();
    // Every outcome adds a report but only a completion adds a month, so the indexes of the two
    // lists drift apart after an error.
    QStringList reports;
    std::vector<MonthlyActivity> months;
    // The subscriptions are declared after the lists they write to and are therefore released
    // before them.
    const Subscription completed = queue.OnQueryMonthlyActivityCompleted.Subscribe(
        [this](const IQueueMessageID& id, const MonthlyActivity& month) {
            reports << id.ID();
            months.push_back(month);
        });
    const Subscription errored =
        queue.OnActionErrored.Subscribe([this](const IQueueMessageID& id, const std::exception_ptr& error) {
            reports << id.ID() + u' ' + ExceptionName(error);
        });
};

TEST(CalendarQueryIds, RunTheirFiguresTogetherAndNeverMatchTheOtherKind)
{
    EXPECT_EQ(CalendarQueryMessageID(2024, 5, domain::CalendarType::Cricket).ToString(),
              u"MessageID: CalendarQuery20245Cricket"_s);

    // Year, month and day are joined without separators, so 11 January and 1 November 2027 both
    // give 2027111 and the two IDs are equal. The calendar type and the kind of query still tell
    // IDs apart.
    WallClock::SetNow(DateTime(2027, 1, 11, 9, 0, 0));
    const TodaysActivityQueryMessageID january(ZeroOne);
    WallClock::SetNow(DateTime(2027, 11, 1, 23, 0, 0));
    EXPECT_EQ(january, TodaysActivityQueryMessageID(ZeroOne));
    EXPECT_FALSE(january == TodaysActivityQueryMessageID(domain::CalendarType::Overall));
    EXPECT_FALSE(CalendarQueryMessageID(2027, 11, ZeroOne) == january);
}

TEST_F(CalendarQueue, MonthsGoBeforeTodayWhichIsMergedIntoItsMonth)
{
    // Today is queued first and yet reported last, since waiting months go ahead of it.
    QueueToday();
    QueueMonth(3);
    QueueMonth(2);
    AwaitReports(3);
    ASSERT_EQ(reports, (QStringList{u"CalendarQuery20263ZeroOne"_s, u"CalendarQuery20262ZeroOne"_s,
                                    u"TodaysActivityQuery2026331ZeroOne"_s}));
    // The third report is March with today merged in. March already contained that day, so an
    // equal count shows that the day was replaced and not added a second time.
    EXPECT_EQ(GamesIn(months[2]), GamesIn(months[0]));
    EXPECT_EQ(Stored(3).FindDayActivity(31).Date, DateTime::Now());
    EXPECT_GT(GamesIn(Stored(2)), 0);
    EXPECT_EQ(FrameClock::Instance().NextDueIn(), std::nullopt) << "An idle queue must not wake the app.";
}

TEST_F(CalendarQueue, TodayStartsAMonthThatIsNotHeldAndNeedsNoRepository)
{
    // Without a repository the result is still reported, but nothing is kept. IsStored asks the
    // fixture's repository directly and so is not affected by the null.
    queue.SetRepository(nullptr);
    QueueToday();
    AwaitReports(1);
    EXPECT_GT(GamesIn(months.at(0)), 0);
    EXPECT_FALSE(IsStored(3));

    queue.SetRepository(repository);
    QueueToday();
    AwaitReports(2);
    // March was not held, so the stored month consists of today alone and its total equals the
    // games of day 31 in the first report.
    EXPECT_EQ(GamesIn(Stored(3)), std::ssize(months[0].FindDayActivity(31).DayStatsOf80));
}

TEST_F(CalendarQueue, ADayAnsweredAfterTheMonthsEndJoinsItsOwnMonthIfThatIsHeld)
{
    AwaitSkippingWaits(repository->SaveAsync(2026, 3, ZeroOne, {2026, 3}));
    // One second past midnight. Two seconds earlier it is 23:59:59 on 31 March, so each query is
    // queued in March and answered in April.
    const DateTime aprilFirst(2026, 4, 1, 0, 0, 1, 0, DateTimeKind::Utc);
    const auto queueAcrossMidnight = [&] {
        WallClock::SetNow(aprilFirst.Add(-2s));
        QueueToday();
        WallClock::SetNow(aprilFirst);
        AwaitReports(reports.size() + 1);
    };
    queueAcrossMidnight();
    // April is not held, so the late day does not start it, although an empty March is in the
    // repository.
    EXPECT_FALSE(IsStored(4));

    AwaitSkippingWaits(repository->SaveAsync(2026, 4, ZeroOne, {2026, 4}));
    queueAcrossMidnight();
    EXPECT_EQ(Stored(4).FindDayActivity(1).Date, aprilFirst);
    // Day 1 of March still has its plain date. Placing the answer by the month of the query would
    // have put April's first day here.
    EXPECT_EQ(Stored(3).FindDayActivity(1).Date, DateTime(2026, 3, 1));
}

TEST_F(CalendarQueue, AFailedRequestOrListenerDropsOneQueryOnly)
{
    const ConsoleSpy console;
    sandbox.Fail(MonthOperation, u"PlayerNotFound"_s);
    // Runs after the fixture's own listener, which subscribed earlier. February is therefore
    // reported as completed first and then again as an error, which makes four reports out of
    // three queries.
    const auto faultyListener =
        queue.OnQueryMonthlyActivityCompleted.Subscribe([](const auto& id, const auto&) {
            if (id == CalendarQueryMessageID(2026, 2, ZeroOne))
                throw application::NoDataFound();
        });
    // An exception from an error listener has nowhere else to go than the console, and the queue
    // must still move on to March.
    const auto faultyErrorListener = queue.OnActionErrored.Subscribe(
        [](const auto&, const auto&) { throw InvalidOperation(u"listener failed"_s); });
    for (const int month : {1, 2, 3})
        QueueMonth(month);
    AwaitReports(4);

    EXPECT_EQ(reports,
              (QStringList{u"CalendarQuery20261ZeroOne PlayerNotFound"_s, u"CalendarQuery20262ZeroOne"_s,
                           u"CalendarQuery20262ZeroOne NoDataFound"_s, u"CalendarQuery20263ZeroOne"_s}));
    // A failed query leaves nothing behind: January is neither stored nor still queued, so it can
    // be asked for again.
    EXPECT_FALSE(IsStored(1) || queue.IsQueuedMessage(2026, 1, ZeroOne));
    EXPECT_TRUE(console.Text().contains(u"listener failed"));
}

TEST_F(CalendarQueue, AQueryOvertakenByASwitchRunsAgainForTheNewPlayer)
{
    sandbox.Hold(MonthOperation, 1);
    QueueMonth(3);
    // The request must have reached the server before the switch, so that its answer belongs to
    // the previous player when it is released.
    WaitUntil([&] { return sandbox.CountReceived(MonthOperation) == 1; });
    EXPECT_TRUE(queue.IsQueuedMessage(2026, 3, ZeroOne));
    EXPECT_FALSE(queue.IsQueuedMessage(2026, 3, domain::CalendarType::Cricket));

    application::SwitchPlayerUseCase::SwitchTo(PlayerWhoNeverPlayed);
    sandbox.Release();
    AwaitReports(1);
    // The first report already shows no games, so the previous player's answer was dropped without
    // being reported or stored.
    EXPECT_EQ(GamesIn(months.at(0)), 0);
    EXPECT_EQ(GamesIn(Stored(3)), 0);
}

TEST_F(CalendarQueue, TodayLeftOverFromAnotherPlayerDoesNotStandInForTheNewPlayersMonth)
{
    QueueToday();
    // The switch comes while today's query is still open. Today's result can otherwise start a
    // month that is not held, but here that would leave the new player with a March of a single
    // day.
    application::SwitchPlayerUseCase::SwitchTo(PlayerWhoNeverPlayed);
    AwaitReports(1);
    EXPECT_FALSE(IsStored(3));
}

} // namespace
} // namespace kemu::test
