/*
 * Ties a request to an identity and a session, so that a queue can hold all three as one value and
 * start the fetch later. `ExecuteAsync` ends with that identity paired with either an answer or an
 * error. The two action types settle which identity and which answer go together, one for a whole
 * month and one for today.
 */
#pragma once

#include "application/ApplicationMemoryCache.h"
#include "application/RequestUseCase.h"
#include "usecases/calendar/QueueActionResponse.h"
#include "usecases/calendar/QueueMessageID.h"

#include <utility>

namespace kemu::usecases {

/// A request that waits in a queue under an identity.
template <typename TMessageID, typename TResponse>
struct ActionEventQueueItem
{
    using Outcome = std::pair<TMessageID, QueueActionResponse<TResponse>>;

    TMessageID MessageID;
    application::RequestPtr<TResponse> APIRequest;
    application::SessionRepositoryPtr ApplicationSessionRepository;

    /// Never fails: a failure of the request is part of the outcome.
    Task<Outcome> ExecuteAsync() const { return Execute(*this); }

private:
    // Takes the item by value, so the coroutine owns its request and session, and the action may
    // leave its queue while the fetch runs. Only the base is copied: `AskedFor` stays behind with
    // the caller's action.
    static Task<Outcome> Execute(ActionEventQueueItem item)
    {
        const application::SimpleFetchUseCase useCase(item.ApplicationSessionRepository);
        try {
            co_return Outcome(item.MessageID, co_await useCase.FetchAsync(item.APIRequest));
        } catch (...) {
            co_return Outcome(item.MessageID, std::current_exception());
        }
    }
};

struct CalendarQueryAction final : ActionEventQueueItem<CalendarQueryMessageID, domain::MonthlyActivity>
{
    // The inner braces fill the base by position, so their order must follow its fields: identity,
    // request, session.
    CalendarQueryAction(int year, int month, domain::CalendarType calendarType,
                        application::RequestPtr<domain::MonthlyActivity> request,
                        application::SessionRepositoryPtr repository)
        : ActionEventQueueItem{{year, month, calendarType}, std::move(request), std::move(repository)}
    {}
};

struct TodaysActivityQueryAction final
    : ActionEventQueueItem<TodaysActivityQueryMessageID, domain::DailyActivity>
{
    // Date and player are both taken here, not when the query runs: one made at 23:59 and run
    // after midnight still carries the earlier day.
    TodaysActivityQueryAction(domain::CalendarType calendarType,
                              application::RequestPtr<domain::DailyActivity> request,
                              application::SessionRepositoryPtr repository)
        : ActionEventQueueItem{TodaysActivityQueryMessageID(calendarType), std::move(request),
                               std::move(repository)}
    {}

    /// The player who was current when the query was made.
    std::optional<int> AskedFor = application::ApplicationMemoryCache::FindCurrentPlayerId();
};

} // namespace kemu::usecases
