/*
 * Remembers the ids of the news last fetched, as a JSON list in the settings, and tells whether a
 * fetch brought something newer.
 */
#include "storage/preferences/InMemoryNewsRepository.h"

#include "graphql/Read.h"
#include "platform/SettingsStore.h"
#include "storage/preferences/StoredJson.h"

#include <algorithm>

namespace kemu::storage {

std::vector<int> InMemoryNewsRepository::DeserializeNewsList(const QString& newsJson)
{
    return graphql::Read<std::vector<int>>(StoredJson::Parse(newsJson));
}

QString InMemoryNewsRepository::SerializeNewsList(const std::vector<int>& newsIds)
{
    return StoredJson::ToText(newsIds);
}

bool InMemoryNewsRepository::RememberIfNew(const std::vector<int>& fetchedIds)
{
    // `std::ranges::max` needs at least one element, hence this check and the one on `seen`.
    if (fetchedIds.empty())
        return false;
    SettingsStore& store = SettingsStore::Instance();
    const std::vector<int> seen = DeserializeNewsList(store.GetString(NewsIdsKey, u"[]"_s));
    // Compares the highest ids: after 3 and 7, a fetch of 5 and 7 is not new, but one with 8 is.
    if (!seen.empty() && std::ranges::max(fetchedIds) <= std::ranges::max(seen))
        return false;
    // Replaces the old list without merging; the stored maximum still rises, as the fetched one is
    // higher.
    store.SetString(NewsIdsKey, SerializeNewsList(fetchedIds));
    return true;
}

} // namespace kemu::storage
