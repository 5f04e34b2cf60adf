#pragma once

#include "graphql/API.h"

#include <unordered_map>

namespace kemu::graphql {

/// Query documents that take the place of the stored ones. Loading a document does not fill it.
class QueryCache
{
public:
    static QueryCache& Instance();

    bool HasCache(API api) const;
    /// Throws NoQueryInCache.
    QString GetQuery(API api) const;
    void Upsert(API api, const QString& query);

private:
    std::unordered_map<API, QString> _cache;
};

} // namespace kemu::graphql
