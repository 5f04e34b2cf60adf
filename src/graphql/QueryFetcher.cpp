/*
 * Finds an operation's query text, first in QueryCache and then in an asset whose address comes
 * from the preference. A fetcher is built around a loaded preference.
 */
#include "graphql/QueryFetcher.h"

#include "graphql/Exceptions.h"
#include "graphql/QueryCache.h"
#include "platform/Assets.h"
#include "platform/Checked.h"

namespace kemu::graphql {

QueryFetcher::QueryFetcher() : QueryFetcher(Preference::Load()) {}

QueryFetcher::QueryFetcher(Ref<const Preference> preference) : _preference(std::move(preference)) {}

Task<QueryFetcher> QueryFetcher::CreateAsync()
{
    co_return QueryFetcher(co_await Preference::LoadAsync());
}

Task<QString> QueryFetcher::GetQueryAsync(API api) const
{
    // Asked first, so an entry there overrides the asset.
    if (const QueryCache& cache = QueryCache::Instance(); cache.HasCache(api))
        co_return cache.GetQuery(api);

    const QString address = CreateAssetAddress(api);
    try {
        co_return Assets::ReadText(address);
    } catch (const IoError&) {
        throw LoadQueryAssetFailed(address);
    }
}

QString QueryFetcher::CreateAssetAddress(API api) const
{
    // With the default prefix, an operation named X gives "GraphQL/Query/X".
    return Require(_preference).QueryAddressPrefix() + u'/' + api.Name();
}

} // namespace kemu::graphql
