#pragma once

#include "domain/analysis/IMonthlyActivityRepository.h"
#include "platform/Event.h"
#include "usecases/calendar/QueryActions.h"

#include <deque>
#include <optional>

namespace kemu::usecases {

/// Runs the activity calendar's queries one at a time, months before today's, and stores and reports
/// each result. A query that a switch of player overtakes runs again, so what is reported is always
/// the current player's. Main thread only.
class CalendarQueryQueue
{
public:
    /// The process's queue, already running.
    static CalendarQueryQueue& Instance();

    /// Raised once the month is stored. For today's query it is the month with that day merged in.
    Event<const IQueueMessageID&, const domain::MonthlyActivity&> OnQueryMonthlyActivityCompleted;
    /// The query is dropped, and the queue goes on.
    Event<const IQueueMessageID&, std::exception_ptr> OnActionErrored;

    /// Until one is set, results are only reported.
    void SetRepository(std::shared_ptr<domain::IMonthlyActivityRepository> repository);

    void Enqueue(CalendarQueryAction action);
    void Enqueue(TodaysActivityQueryAction action);
    /// The query that is under way still counts.
    bool IsQueuedMessage(int year, int month, domain::CalendarType calendarType) const;

    /// Starts the worker, unless it runs already.
    void Run();

private:
    using PlayerId = std::optional<int>;

    Task<> Work();
    template <typename Action>
    Task<> ExecuteHead(std::deque<Action>* queue);
    Task<domain::MonthlyActivity> Store(CalendarQueryAction action, domain::MonthlyActivity month,
                                        PlayerId player);
    Task<domain::MonthlyActivity> Store(TodaysActivityQueryAction action, domain::DailyActivity day,
                                        PlayerId player);
    Task<> Save(CalendarQueryMessageID id, domain::MonthlyActivity month, PlayerId player);
    Task<std::optional<domain::MonthlyActivity>> FindStored(CalendarQueryMessageID id);

    std::deque<CalendarQueryAction> _calendarQueryQueue;
    std::deque<TodaysActivityQueryAction> _todaysActivityQueryQueue;
    std::shared_ptr<domain::IMonthlyActivityRepository> _repository;
    CompletionSource<> _workArrived;
    bool _isRunning = false;
};

} // namespace kemu::usecases
