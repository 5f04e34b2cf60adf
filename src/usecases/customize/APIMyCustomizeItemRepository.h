#pragma once

#include "application/IApplicationSessionRepository.h"
#include "domain/customize/IMyCustomizeItemRepository.h"

namespace kemu::usecases {

/// The items that a player owns, asked of the server at every call. A call needs nothing of its repository
/// once it has started.
class APIMyCustomizeItemRepository final : public domain::IMyCustomizeItemRepository
{
public:
    explicit APIMyCustomizeItemRepository(application::SessionRepositoryPtr repository)
        : _applicationSessionRepository(std::move(repository))
    {}

    /// Throws `NotSupported` for a key that is none of the slots.
    static domain::CustomizeItemPtr GetDefaultItem(const domain::CustomItemKey& key);

    /// A background slot's own background, then the built-in item, then the purchased ones.
    Task<std::vector<domain::CustomizeItemPtr>>
    GetCustomizeItemsAsync(int playerId, domain::CustomItemKey key, std::stop_token token = {}) override;
    /// Stores the pictures and then registers them. The result's own pictures are still black.
    Task<domain::OriginalBackgroundItemPtr>
    SaveOriginalBackgroundAsync(int playerId, domain::OriginalBackgroundItemPtr item, QImage thumbnail,
                                QImage preview, QImage gameBackground, std::stop_token token = {}) override;

private:
    application::SessionRepositoryPtr _applicationSessionRepository;
};

} // namespace kemu::usecases
