/*
 * Runs calendar queries one at a time, from one queue for whole months and one for today's
 * activity. `Enqueue` wakes the endless `Work` loop, which hands the front of a queue to
 * `ExecuteHead`; that runs the query, stores the result and raises an event for success or
 * failure. A query stays at the front of its queue until it is settled. Because players can change
 * during a wait, the player is noted before the query starts and compared again before saving and
 * reporting.
 */
#include "usecases/calendar/CalendarQueryQueue.h"

#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "foundation/logging/Log.h"
#include "platform/Checked.h"
#include "platform/FrameClock.h"
#include "platform/ProcessState.h"

#include <algorithm>

namespace kemu::usecases {

using application::ApplicationMemoryCache::FindCurrentPlayerId;
using domain::MonthlyActivity;

CalendarQueryQueue& CalendarQueryQueue::Instance()
{
    struct Running
    {
        // Starts the loop when the process-wide queue is first created, so callers of `Instance`
        // need not call `Run`.
        Running() { Queue.Run(); }

        CalendarQueryQueue Queue;
    };
    return ProcessWide<Running>().Queue;
}

void CalendarQueryQueue::SetRepository(std::shared_ptr<domain::IMonthlyActivityRepository> repository)
{
    // May be null: results are then still reported, but nothing is saved or found.
    _repository = std::move(repository);
}

void CalendarQueryQueue::Enqueue(CalendarQueryAction action)
{
    Log::d(u"%1 queued."_s.arg(action.MessageID.ToString()));
    _calendarQueryQueue.push_back(std::move(action));
    // Several queries can arrive before the loop wakes, and only the first completes the signal;
    // the later attempts have no effect.
    _workArrived.TrySetResult();
}

void CalendarQueryQueue::Enqueue(TodaysActivityQueryAction action)
{
    Log::d(u"%1 queued."_s.arg(action.MessageID.ToString()));
    _todaysActivityQueryQueue.push_back(std::move(action));
    _workArrived.TrySetResult();
}

bool CalendarQueryQueue::IsQueuedMessage(int year, int month, domain::CalendarType calendarType) const
{
    const CalendarQueryMessageID id(year, month, calendarType);
    // Also finds the month being fetched, which is still at the front. Queries for today's
    // activity are not searched.
    return std::ranges::any_of(_calendarQueryQueue,
                               [&](const auto& action) { return action.MessageID == id; });
}

void CalendarQueryQueue::Run()
{
    if (std::exchange(_isRunning, true)) {
        Log::d(u"CalendarQueryQueue already running."_s);
        return;
    }
    Log::d(u"CalendarQueryQueue Run!"_s);
    Forget(Work());
}

/// Sleeps while there is nothing to do, and starts on the frame after a query arrives: the months
/// that are queued within one frame all go before today's.
Task<> CalendarQueryQueue::Work()
{
    for (;;) {
        // Checked again after each query, so a month that arrives while one of today's queries
        // runs goes before the next of those.
        if (!_calendarQueryQueue.empty()) {
            co_await ExecuteHead(&_calendarQueryQueue);
        } else if (!_todaysActivityQueryQueue.empty()) {
            co_await ExecuteHead(&_todaysActivityQueryQueue);
        } else {
            // A used signal stays completed, and waiting on it would return at once and keep the
            // loop turning each frame. Nothing suspends between the empty checks and this reset,
            // so no arrival on this thread is missed.
            _workArrived = {};
            co_await _workArrived.GetTask();
            co_await NextFrame();
        }
    }
}

template <typename Action>
Task<> CalendarQueryQueue::ExecuteHead(std::deque<Action>* queue)
{
    const Action action = queue->front();
    const PlayerId player = FindCurrentPlayerId();
    Log::d(u"Execute queuing action %1"_s.arg(action.MessageID.ToString()));

    const auto [id, outcome] = co_await action.ExecuteAsync();
    // A failed query is reported and dropped even if the player has changed; only a successful one
    // is run again.
    std::exception_ptr error = outcome.Error;
    try {
        if (!error) {
            const MonthlyActivity month = co_await Store(action, Require(outcome.Response), player);
            // Left at the head, the query runs again for the new player.
            if (player != FindCurrentPlayerId())
                co_return;
            // An exception from a listener lands in the catch below and is reported as this
            // query's error, although the month may already be saved.
            OnQueryMonthlyActivityCompleted.Raise(id, month);
        }
    } catch (...) {
        error = std::current_exception();
    }

    try {
        if (error)
            OnActionErrored.Raise(id, error);
    } catch (...) {
        // Only logged, because an exception that escaped here would end `Work` and leave the
        // queues without a worker.
        Log::e(ExceptionMessage(std::current_exception()));
    }
    // Comes after the events, so a listener that asks `IsQueuedMessage` still finds this month.
    queue->pop_front();
}

Task<MonthlyActivity> CalendarQueryQueue::Store(CalendarQueryAction action, MonthlyActivity month,
                                                PlayerId player)
{
    co_await Save(action.MessageID, month, player);
    co_return month;
}

Task<MonthlyActivity> CalendarQueryQueue::Store(TodaysActivityQueryAction action, domain::DailyActivity day,
                                                PlayerId player)
{
    const TodaysActivityQueryMessageID& id = action.MessageID;
    // Taken before `day` is moved away below, and used instead of the query's date. A query for
    // March answered with a day of 1 April is therefore filed under April.
    const DateTime date = day.Date;
    const CalendarQueryMessageID ownMonth(date.Year(), date.Month(), id.CalendarType());
    const std::optional<MonthlyActivity> stored = co_await FindStored(ownMonth);
    MonthlyActivity month = stored.value_or(MonthlyActivity(date.Year(), date.Month()));
    month.ReplaceDailyActivity(std::move(day), date.Day());

    // A month that is held is never fetched. So a day that outlived its query's month or player may join
    // the month it belongs to, but does not start it.
    const bool isAsAsked =
        date.Year() == id.Year() && date.Month() == id.Month() && player == action.AskedFor;
    // In that April case the day is saved only if April is already stored. A lone day of the month
    // that was asked for may start that month, provided the player is the same.
    if (stored || isAsAsked)
        co_await Save(ownMonth, month, player);
    // Returned even when it was not saved, so listeners still receive the day.
    co_return month;
}

Task<> CalendarQueryQueue::Save(CalendarQueryMessageID id, MonthlyActivity month, PlayerId player)
{
    // The repository files a month under the current player, who may no longer be the query's.
    if (const auto repository = _repository; repository && player == FindCurrentPlayerId())
        co_await repository->SaveAsync(id.Year(), id.Month(), id.CalendarType(), std::move(month));
}

Task<std::optional<MonthlyActivity>> CalendarQueryQueue::FindStored(CalendarQueryMessageID id)
{
    // A local owner keeps the repository alive during the wait, even if `SetRepository` replaces
    // it.
    const auto repository = _repository;
    if (!repository)
        co_return std::nullopt;
    try {
        co_return co_await repository->GetAsync(id.Year(), id.Month(), id.CalendarType());
    } catch (const application::NoDataFound&) {
        // Only missing data means that no month is held. Other failures reach `ExecuteHead` before
        // anything is saved, so a month that could not be read is not replaced by one holding a
        // single day.
        co_return std::nullopt;
    }
}

} // namespace kemu::usecases
