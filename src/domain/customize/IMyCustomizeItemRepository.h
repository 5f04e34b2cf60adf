#pragma once

#include "domain/customize/BackgroundItems.h"
#include "platform/Task.h"

#include <stop_token>
#include <vector>

namespace kemu::domain {

/// The items that a player owns.
class IMyCustomizeItemRepository
{
public:
    virtual ~IMyCustomizeItemRepository() = default;

    /// The slot's built-in item comes first.
    virtual Task<std::vector<CustomizeItemPtr>> GetCustomizeItemsAsync(int playerId, CustomItemKey key,
                                                                       std::stop_token token = {}) = 0;
    /// Uploads the player's own background in its three sizes, and gives the item as saved.
    virtual Task<OriginalBackgroundItemPtr>
    SaveOriginalBackgroundAsync(int playerId, OriginalBackgroundItemPtr item, QImage thumbnail,
                                QImage preview, QImage gameBackground, std::stop_token token = {}) = 0;
};

} // namespace kemu::domain
