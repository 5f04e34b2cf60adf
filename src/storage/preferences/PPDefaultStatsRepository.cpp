/*
 * Keeps the players' stats scales in one JSON document under `PPKEY`, read and written whole
 * through `PerPlayerDocument`. A scale becomes a number on saving and an enumerator again on
 * reading. The coroutine methods only run their synchronous counterparts.
 */
#include "storage/preferences/PPDefaultStatsRepository.h"

#include "domain/Exceptions.h"
#include "storage/preferences/PerPlayerDocument.h"

namespace kemu::storage {

namespace {

using domain::StatsType;
using graphql::Field;

// The stored documents hold these numbers, so changing them would change the meaning of scales
// already saved.
constexpr int Stats80 = 0;
constexpr int Stats100 = 1;

struct PlayerDefaultStats
{
    int playerId = 0;
    int stats = Stats80;

    static std::span<const Field> Fields()
    {
        static constexpr Field rows[] = {Field::Of<&PlayerDefaultStats::playerId>("playerId"),
                                         Field::Of<&PlayerDefaultStats::stats>("stats")};
        return rows;
    }

    static bool IsWhole() { return true; }
    Json ToJson() const { return {{"playerId", playerId}, {"stats", stats}}; }
};

constexpr PerPlayerDocument<PlayerDefaultStats> DefaultStatsPerPlayers(PPDefaultStatsRepository::PPKEY,
                                                                       "defaultStatsPerPlayers");

} // namespace

Task<> PPDefaultStatsRepository::SaveAsync(int playerId, StatsType scale)
{
    co_return Save(playerId, scale);
}

void PPDefaultStatsRepository::Save(int playerId, StatsType scale)
{
    DefaultStatsPerPlayers.Put({playerId, scale == StatsType::Use80 ? Stats80 : Stats100});
}

Task<StatsType> PPDefaultStatsRepository::GetAsync(int playerId)
{
    co_return Get(playerId);
}

StatsType PPDefaultStatsRepository::Get(int playerId)
{
    const auto entry = DefaultStatsPerPlayers.Find(playerId);
    // There is no default here: a player without an entry makes this throw, as does anyone after
    // `RemoveAll` until the next save.
    if (!entry)
        throw domain::NoCachedDefaultStats();
    // Only 0 means `Use80`; any other stored number, say 7, reads as `Use100`.
    return entry->stats == Stats80 ? StatsType::Use80 : StatsType::Use100;
}

Task<> PPDefaultStatsRepository::RemoveAllAsync()
{
    co_return RemoveAll();
}

void PPDefaultStatsRepository::RemoveAll()
{
    SettingsStore::Instance().DeleteKey(PPKEY);
}

} // namespace kemu::storage
