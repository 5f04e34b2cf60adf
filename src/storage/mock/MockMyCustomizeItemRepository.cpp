/*
 * Simulates the server's list of background items. A list starts with the slot's own background,
 * taken from a process-wide table, and goes on with one purchased item for each address of the
 * slot. Saving replaces the table entry, so lists requested afterwards start with the saved item.
 */
#include "storage/mock/MockMyCustomizeItemRepository.h"

#include "platform/Checked.h"
#include "platform/FrameClock.h"
#include "platform/ProcessState.h"

#include <QHash>

namespace kemu::storage {

using domain::CustomItemKey;

namespace {

struct OwnBackgrounds
{
    QHash<CustomItemKey, domain::OriginalBackgroundItemPtr> BySlot;
};

} // namespace

QStringList MockMyCustomizeItemRepository::GetKeys(const CustomItemKey& key) const
{
    if (key == CustomItemKey::GameBackground01)
        return ZeroOneBackgroundCategoryItemPreviewAddresses;
    if (key == CustomItemKey::GameBackgroundCr)
        return CRBackgroundCategoryItemPreviewAddresses;
    if (key == CustomItemKey::GameBackgroundPractice)
        return PracticeBackgroundCategoryItemPreviewAddresses;
    throw NotSupported(u"%1 is not support."_s.arg(key.ToString()));
}

domain::OriginalBackgroundItemPtr MockMyCustomizeItemRepository::GetOriginalItem(const CustomItemKey& key)
{
    // `[]` adds a null entry for a slot not seen before, and the reference lets the new item fill
    // that entry in place. Later calls therefore return the same object until a save replaces it.
    auto& item = ProcessWide<OwnBackgrounds>().BySlot[key];
    if (!item)
        item = std::make_shared<domain::OriginalBackgroundImageCustomizeItem>(key, QString());
    return item;
}

Task<std::vector<domain::CustomizeItemPtr>>
MockMyCustomizeItemRepository::GetCustomizeItemsAsync(int /*playerId*/, CustomItemKey key,
                                                      std::stop_token /*token*/)
{
    // Comes first because it throws for an unsupported slot, before `GetOriginalItem` could add an
    // entry for it.
    const QStringList addresses = GetKeys(key);
    std::vector<domain::CustomizeItemPtr> items{GetOriginalItem(key)};
    // Ids count from 1 in address order. With the single default address, the list has two items:
    // the own background and one with id 1.
    for (int id = 1; const QString& address : addresses) {
        items.push_back(std::make_shared<domain::BackgroundImageCustomizeItem>(domain::CustomizeItemData{
            .Id = id++,
            .Key = key,
            .PreviewPath = domain::CustomizeConstraints::GeneratePreviewAddress(address),
            .ThumbnailPath = domain::CustomizeConstraints::GenerateThumbnailAddress(address),
            .Title = QString(),
            .Purchased = true,
        }));
    }
    // The list is complete before the wait, so a save made during these 300 ms doesn't change
    // which items it holds.
    co_await Delay(300ms);
    co_return items;
}

Task<domain::OriginalBackgroundItemPtr> MockMyCustomizeItemRepository::SaveOriginalBackgroundAsync(
    int /*playerId*/, domain::OriginalBackgroundItemPtr item, QImage /*thumbnail*/, QImage /*preview*/,
    QImage /*gameBackground*/, std::stop_token /*token*/)
{
    // The slot comes from the item's own key. The player and the three pictures are not used, so
    // the item is kept just as it was passed.
    ProcessWide<OwnBackgrounds>().BySlot.insert(Require(item).Key(), item);
    co_return item;
}

} // namespace kemu::storage
