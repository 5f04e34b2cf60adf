/*
 * Caches ranking pages by week, type, country, board and page number, and remembers the filter
 * last used for each week and type. Saving a page updates both, but the filter only in memory.
 * LoadFilterList and SaveFilter connect the filters to the settings store, always as one whole
 * table. Clearing pages leaves the filters alone.
 */
#include "storage/caches/InMemoryRankingRepository.h"

#include "application/Errors.h"
#include "platform/SettingsStore.h"
#include "storage/caches/PlayerCache.h"
#include "storage/caches/RankingFilterTable.h"

#include <map>
#include <tuple>

namespace kemu::storage {

using domain::RankingDetailsData;
using domain::RankingFilterBoardType;
using domain::RankingType;
using domain::RankingWeekType;

namespace {

using PageKey = std::tuple<RankingWeekType, RankingType, QString, RankingFilterBoardType, int>;

// Lives in the player cache, so a reference to it stays valid while its contents vanish on a
// change of player.
auto& Pages()
{
    return PlayerCache<std::map<PageKey, RankingDetailsData>>::Get();
}

RankingFilterTable& Filters()
{
    return ProcessWide<RankingFilterTable>();
}

} // namespace

std::shared_ptr<domain::IRankingRepository> InMemoryRankingRepository::Create()
{
    return std::make_shared<InMemoryRankingRepository>();
}

Task<> InMemoryRankingRepository::SaveAsync(RankingWeekType week, RankingType type, QString country,
                                            RankingFilterBoardType board, int page, RankingDetailsData data)
{
    Pages().insert_or_assign({week, type, country, board, page}, std::move(data));
    // The country is copied into both the key and the filter. This changes what GetFilter returns,
    // and the next SaveFilter stores it too, because that writes every filter in the table.
    Filters().Set(week, type, {country, static_cast<int>(board)});
    co_return;
}

Task<RankingDetailsData> InMemoryRankingRepository::GetAsync(RankingWeekType week, RankingType type,
                                                             QString country, RankingFilterBoardType board,
                                                             int page)
{
    // Every part of the key must match: page 2 of one country is not found under another country
    // or board.
    const auto held = Pages().find({week, type, country, board, page});
    if (held == Pages().end())
        throw application::NoDataFound();
    co_return held->second;
}

Task<bool> InMemoryRankingRepository::HasDataAsync(RankingWeekType week, RankingType type, QString country,
                                                   RankingFilterBoardType board, int page)
{
    co_return Pages().contains({week, type, country, board, page});
}

Task<> InMemoryRankingRepository::Clear()
{
    // Removes the pages of all rankings; ClearItem is the narrower choice.
    Pages().clear();
    co_return;
}

Task<> InMemoryRankingRepository::ClearItem(RankingWeekType week, RankingType type, QString country,
                                            RankingFilterBoardType board)
{
    // The page is the last part of the key, so each number from 1 to the maximum is erased in
    // turn. Numbers that are not held are simply passed over.
    for (int page = 1; page <= RankingDetailsData::MaxPageCount; ++page)
        Pages().erase({week, type, country, board, page});
    co_return;
}

Task<> InMemoryRankingRepository::LoadFilterList()
{
    const SettingsStore& store = SettingsStore::Instance();
    // Without a stored text the filters in memory stay as they are. With one, the whole table is
    // replaced, including filters set since by SaveAsync. Parsing finishes before the assignment,
    // so a throw leaves the old table.
    if (store.HasKey(RankingFilterKey))
        Filters() = RankingFilterTable::Parse(store.GetString(RankingFilterKey));
    co_return;
}

domain::RankingFilter InMemoryRankingRepository::GetFilter(RankingWeekType week, RankingType type)
{
    return Filters().Get(week, type);
}

Task<> InMemoryRankingRepository::SaveFilter(RankingWeekType week, RankingType type, QString country,
                                             RankingFilterBoardType board)
{
    Filters().Set(week, type, {std::move(country), static_cast<int>(board)});
    // The table is updated first, so the text written here already contains the new filter.
    SettingsStore::Instance().SetString(RankingFilterKey, Filters().ToText());
    SettingsStore::Instance().Save();
    co_return;
}

} // namespace kemu::storage
