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
    std::map<HistoryGameType, std::optional<DateTime>> PreviousDates;
};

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
    const auto same = std::ranges::find(days, day.GameTime, &MatchesHistoryPortalData::GameTime);
    if (same == days.end())
        days.push_back(std::move(day));
    else
        *same = std::move(day);
    co_return;
}

Task<std::vector<MatchesHistoryPortalData>>
InMemoryDashBoardMatchHistoryRepository::GetAsync(HistoryGameType type)
{
    const auto days = Held().Days.find(type);
    co_return days == Held().Days.end() ? std::vector<MatchesHistoryPortalData>() : days->second;
}

Task<bool> InMemoryDashBoardMatchHistoryRepository::HasDataAsync(HistoryGameType type)
{
    co_return Held().Days.contains(type);
}

Task<> InMemoryDashBoardMatchHistoryRepository::Clear()
{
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
    const auto entry = Held().PreviousDates.extract(type);
    return entry ? entry.mapped() : std::nullopt;
}

Task<bool> InMemoryDashBoardMatchHistoryRepository::HasPreviousDataAsync(HistoryGameType type)
{
    co_return Held().PreviousDates.contains(type);
}

} // namespace kemu::storage
