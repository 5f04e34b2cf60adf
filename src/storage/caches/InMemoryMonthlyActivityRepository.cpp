/*
 * Keeps monthly activities in one process-wide map whose key includes the current player, so a
 * change of player needs no clearing. Each operation fixes its key at once, waits, and only then
 * touches the map. Overlapping calls therefore take effect in the order their waits end, not the
 * order they were made.
 */
#include "storage/caches/InMemoryMonthlyActivityRepository.h"

#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "platform/FrameClock.h"
#include "platform/ProcessState.h"

#include <map>
#include <tuple>

namespace kemu::storage {

using domain::CalendarType;
using domain::MonthlyActivity;

namespace {

// A read started right after an unawaited save looks at 300 ms, before the save lands at 500 ms,
// and misses it. Await the save first.
constexpr Duration SaveWait = 500ms;
constexpr Duration GetWait = 300ms;
constexpr Duration HasDataWait = 100ms;

using MonthKey = std::tuple<std::optional<int>, int, int, CalendarType>;

MonthKey KeyOf(int year, int month, CalendarType type)
{
    // The player ID may be empty; months saved then have a slot of their own.
    return {application::ApplicationMemoryCache::FindCurrentPlayerId(), year, month, type};
}

auto& Months()
{
    return ProcessWide<std::map<MonthKey, MonthlyActivity>>();
}

} // namespace

std::shared_ptr<domain::IMonthlyActivityRepository> InMemoryMonthlyActivityRepository::Create()
{
    return std::make_shared<InMemoryMonthlyActivityRepository>();
}

Task<> InMemoryMonthlyActivityRepository::SaveAsync(int year, int month, CalendarType type,
                                                    MonthlyActivity activity)
{
    // Taken before the wait: the current player may change during it, and the activity would be
    // filed under the wrong one.
    const MonthKey key = KeyOf(year, month, type);
    co_await Delay(SaveWait);
    Months().insert_or_assign(key, std::move(activity));
}

Task<MonthlyActivity> InMemoryMonthlyActivityRepository::GetAsync(int year, int month, CalendarType type)
{
    const MonthKey key = KeyOf(year, month, type);
    co_await Delay(GetWait);
    // Searched after the wait, so the result reflects saves that finished meanwhile and no
    // iterator is held across the suspension.
    const auto held = Months().find(key);
    if (held == Months().end())
        throw application::NoDataFound();
    co_return held->second;
}

Task<bool> InMemoryMonthlyActivityRepository::HasDataAsync(int year, int month, CalendarType type)
{
    const MonthKey key = KeyOf(year, month, type);
    co_await Delay(HasDataWait);
    co_return Months().contains(key);
}

} // namespace kemu::storage
