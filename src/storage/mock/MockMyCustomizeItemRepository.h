#pragma once

#include "domain/customize/CustomizeConstraints.h"
#include "domain/customize/IMyCustomizeItemRepository.h"

#include <QStringList>

namespace kemu::storage {

/// Background items without a server, for development. Own backgrounds are kept in memory, one for each
/// slot, and shared by all instances and players. Its wait cannot be cancelled.
class MockMyCustomizeItemRepository final : public domain::IMyCustomizeItemRepository
{
public:
    QStringList ZeroOneBackgroundCategoryItemPreviewAddresses{
        domain::CustomizeConstraints::Default01GameBackgroundPath};
    QStringList CRBackgroundCategoryItemPreviewAddresses{
        domain::CustomizeConstraints::DefaultCRGameBackgroundPath};
    QStringList PracticeBackgroundCategoryItemPreviewAddresses{
        domain::CustomizeConstraints::DefaultPracticeGameBackgroundPath};

    /// The addresses of a background slot. Throws `NotSupported` for any other slot.
    QStringList GetKeys(const domain::CustomItemKey& key) const;
    /// The slot's own background, which is empty until one is saved.
    static domain::OriginalBackgroundItemPtr GetOriginalItem(const domain::CustomItemKey& key);

    Task<std::vector<domain::CustomizeItemPtr>>
    GetCustomizeItemsAsync(int playerId, domain::CustomItemKey key, std::stop_token token = {}) override;
    Task<domain::OriginalBackgroundItemPtr>
    SaveOriginalBackgroundAsync(int playerId, domain::OriginalBackgroundItemPtr item, QImage thumbnail,
                                QImage preview, QImage gameBackground, std::stop_token token = {}) override;
};

} // namespace kemu::storage
