#pragma once

#include "platform/Text.h"

#include <vector>

namespace kemu::storage {

/// The ids of the news that the dashboard has already seen.
class InMemoryNewsRepository
{
public:
    static constexpr auto NewsIdsKey = "NewsIds"_L1;

    /// Throws `graphql::JsonReadError` for anything but an array of integers.
    static std::vector<int> DeserializeNewsList(const QString& newsJson);
    static QString SerializeNewsList(const std::vector<int>& newsIds);

    /// Whether any of the fetched ids lies above all stored ones; if so, they replace those. Throws as
    /// `DeserializeNewsList` does.
    static bool RememberIfNew(const std::vector<int>& fetchedIds);
};

} // namespace kemu::storage
