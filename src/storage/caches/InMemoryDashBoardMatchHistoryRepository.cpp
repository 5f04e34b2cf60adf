/*
 * Holds match-history days and a pending earlier date for each game type, in one History that the
 * player cache empties when the player changes. SaveAsync keeps each list free of duplicate days
 * and sorted, so GetAsync can hand out a plain copy. The earlier dates are a separate one-time
 * handover: saving sets one and getting removes it.
 */
#include "storage/caches/InMemoryDashBoardMatchHistoryRepository.h"

#include "storage/caches/PlayerCache.h"

#include <algorithm>
#include <map>

namespace kemu::storage {

using domain::HistoryGameType;
using domain::MatchesHistoryPortalData;

namespace {

struct History
{
    std::map<HistoryGameType, std::vector<MatchesHistoryPortalData>> Days;
    // A key with an empty value differs from no key: it records that a save took place without a
    // date.
    std::map<HistoryGameType, std::optional<DateTime>> PreviousDates;
};

/// Days are told apart by their date in UTC, the server's calendar, whatever time of it was asked for.
std::optional<QDate> DayOf(const MatchesHistoryPortalData& day)
{
    // A time of 01:00 on the 2nd at UTC+3 is 22:00 on the 1st in UTC, so it belongs to the 1st.
    // Entries without a time all count as one day.
    return day.GameTime ? std::optional(day.GameTime->ToUtc().ToQDate()) : std::nullopt;
}

History& Held()
{
    return PlayerCache<History>::Get();
}

} // namespace

std::shared_ptr<domain::IMatchesHistoryPortalRepository> InMemoryDashBoardMatchHistoryRepository::Create()
{
    return std::make_shared<InMemoryDashBoardMatchHistoryRepository>();
}

Task<> InMemoryDashBoardMatchHistoryRepository::SaveAsync(HistoryGameType type, MatchesHistoryPortalData day)
{
    auto& days = Held().Days[type];
    const auto same = std::ranges::find(days, DayOf(day), DayOf);
    if (same != days.end()) {
        *same = std::move(day);
        co_return;
    }
    // With the 12th and 10th held, the 11th goes in before the 10th. An empty time sorts below
    // every date, so an undated entry ends up last.
    const auto older = std::ranges::find_if(
        days, [&day](const MatchesHistoryPortalData& held) { return held.GameTime < day.GameTime; });
    days.insert(older, std::move(day));
}

Task<std::vector<MatchesHistoryPortalData>>
InMemoryDashBoardMatchHistoryRepository::GetAsync(HistoryGameType type)
{
    // Looked up with find, since indexing would add an empty list and make HasDataAsync answer
    // true.
    const auto days = Held().Days.find(type);
    co_return days == Held().Days.end() ? std::vector<MatchesHistoryPortalData>() : days->second;
}

Task<bool> InMemoryDashBoardMatchHistoryRepository::HasDataAsync(HistoryGameType type)
{
    co_return Held().Days.contains(type);
}

Task<> InMemoryDashBoardMatchHistoryRepository::Clear()
{
    // Drops the earlier dates along with the days, for every game type.
    Held() = {};
    co_return;
}

Task<> InMemoryDashBoardMatchHistoryRepository::SavePreviousAsync(HistoryGameType type,
                                                                  std::optional<DateTime> previous)
{
    Held().PreviousDates[type] = previous;
    co_return;
}

std::optional<DateTime> InMemoryDashBoardMatchHistoryRepository::GetPreviousAsync(HistoryGameType type)
{
    // Extracting removes the entry, so a second call gives nothing. An empty result can also be a
    // saved empty date; only HasPreviousDataAsync, asked beforehand, tells the two apart.
    const auto entry = Held().PreviousDates.extract(type);
    return entry ? entry.mapped() : std::nullopt;
}

Task<bool> InMemoryDashBoardMatchHistoryRepository::HasPreviousDataAsync(HistoryGameType type)
{
    co_return Held().PreviousDates.contains(type);
}

} // namespace kemu::storage
