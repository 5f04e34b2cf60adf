#pragma once

#include "graphql/API.h"
#include "graphql/Preference.h"
#include "platform/Task.h"

namespace kemu::graphql {

/// Finds the query document of an operation among the assets.
class QueryFetcher
{
public:
    /// Throws NoPreferenceFound, as `CreateAsync` does.
    QueryFetcher();
    explicit QueryFetcher(Ref<const Preference> preference);

    static Task<QueryFetcher> CreateAsync();

    /// Reads the document anew on each call, unless QueryCache has one. Throws LoadQueryAssetFailed.
    Task<QString> GetQueryAsync(API api) const;
    QString CreateAssetAddress(API api) const;

private:
    Ref<const Preference> _preference;
};

} // namespace kemu::graphql
