/*
 * Keeps one query text per operation, shared through Instance. Callers ask HasCache first or
 * handle the throw from GetQuery.
 */
#include "graphql/QueryCache.h"

#include "graphql/Exceptions.h"
#include "platform/ProcessState.h"

namespace kemu::graphql {

QueryCache& QueryCache::Instance()
{
    return ProcessWide<QueryCache>();
}

bool QueryCache::HasCache(API api) const
{
    return _cache.contains(api);
}

QString QueryCache::GetQuery(API api) const
{
    const auto entry = _cache.find(api);
    if (entry == _cache.end())
        throw NoQueryInCache(api);
    return entry->second;
}

void QueryCache::Upsert(API api, const QString& query)
{
    // Replaces an earlier text for the same operation, where a plain insert would keep the old
    // one.
    _cache.insert_or_assign(api, query);
}

} // namespace kemu::graphql
