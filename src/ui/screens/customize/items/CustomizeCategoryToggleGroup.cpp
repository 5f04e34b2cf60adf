/*
 * Keeps the row of slot tabs, for the player's own items or for a shop, and tells listeners which
 * slot is selected. `Initialize` must come first: it builds the tabs and, for my items, waits for
 * their thumbnails. After that `Select` moves the selection and `Bind` replaces one tab's
 * thumbnail. `_generation` ties each thumbnail load to the set of tabs it was started for.
 */
#include "ui/screens/customize/items/CustomizeCategoryToggleGroup.h"

#include "application/Errors.h"
#include "platform/Checked.h"
#include "ui/components/pictures/ShownFrame.h"
#include "ui/kit/theme/Theme.h"
#include "ui/screens/customize/items/CustomizePictures.h"

namespace kemu::ui {

Task<> CustomizeItemCategoryToggleGroup::Initialize(domain::PlayerCustomSettingsPtr settings,
                                                    domain::CustomCategory category,
                                                    domain::CustomItemKey initialSelectKey)
{
    // Outdates thumbnail loads still running. If the count goes from 4 to 5 during a load, that
    // load finds 4 != 5 and drops its picture.
    const int generation = ++_generation;
    // The old tabs go first, so that a category without slots leaves none of them.
    _toggles.Reset({});
    const bool mine = _family == Family::MyItems;
    const std::vector<domain::CustomItemKey> keys =
        mine ? domain::CustomItemKey::GetKeys(category) : domain::CustomItemKey::GetKeysInShop(category);
    std::vector<CustomizeCategoryToggle> toggles;
    toggles.reserve(keys.size());
    for (const domain::CustomItemKey& key : keys) {
        // At most one tab starts on; none does if the initial key is not among the category's
        // keys.
        toggles.push_back({
            .Label = mine ? QString(key.ShortName) : QString(key.ShortNameInShop),
            .IsOn = key == initialSelectKey,
            .Key = key,
        });
    }
    _toggles.Reset(std::move(toggles));
    // Shop tabs get no thumbnails, so `settings` is not read for them and nothing is awaited.
    if (mine) {
        std::vector<Task<>> thumbnails;
        thumbnails.reserve(keys.size());
        for (int index = 0; index < static_cast<int>(keys.size()); ++index) {
            thumbnails.push_back(ShowThumbnail(index, settings->Find(At(keys, index)), generation));
        }
        co_await WhenAll(std::move(thumbnails));
    }
    const std::optional<domain::CustomItemKey> previous = std::exchange(_previousSelectKey, initialSelectKey);
    // My-item tabs raise no event here; their first slot is only marked and remembered. A shop
    // raises one, unless it has no tab for the initial key.
    if (!mine && Find(initialSelectKey) >= 0) {
        OnSelect.Raise(initialSelectKey, previous);
    }
}

Task<> CustomizeItemCategoryToggleGroup::Bind(domain::CustomizeItemPtr item)
{
    const int index = Find(item->Key());
    if (index < 0) {
        throw application::SystemError(u"Category not found %1"_s.arg(item->Key().Name));
    }
    // Runs under the present generation, so a later `Initialize` also discards this picture.
    co_await ShowThumbnail(index, std::move(item), _generation);
}

Task<> CustomizeItemCategoryToggleGroup::ShowThumbnail(int index, domain::CustomizeItemPtr item,
                                                       int generation)
{
    // A tab shows its thumbnail at the size of an avatar.
    const ShownFrame shown(QSizeF(Theme::AvatarSize, Theme::AvatarSize));
    QImage thumbnail =
        co_await CustomizePictures::LoadThumbnail(std::move(item), _lifetime.get_token(), shown.Pixels());
    // After a rebuild the index could mean another slot or lie past the end.
    if (generation == _generation) {
        // Copied from the rows as they are after the load, so a selection made meanwhile is kept.
        // A null image clears `HasThumbnail`.
        CustomizeCategoryToggle toggle = At(_toggles.Rows(), index);
        toggle.HasThumbnail = !thumbnail.isNull();
        toggle.Thumbnail = std::move(thumbnail);
        _toggles.Replace(index, std::move(toggle));
    }
}

std::vector<domain::CustomItemKey> CustomizeItemCategoryToggleGroup::Keys() const
{
    std::vector<domain::CustomItemKey> keys;
    keys.reserve(_toggles.Rows().size());
    for (const CustomizeCategoryToggle& toggle : _toggles.Rows()) {
        keys.push_back(toggle.Key);
    }
    return keys;
}

int CustomizeItemCategoryToggleGroup::Find(const domain::CustomItemKey& key) const
{
    const auto& toggles = _toggles.Rows();
    const auto found = std::ranges::find(toggles, key, &CustomizeCategoryToggle::Key);
    return found == toggles.end() ? -1 : static_cast<int>(found - toggles.begin());
}

void CustomizeItemCategoryToggleGroup::Select(int index)
{
    // A tap on the tab already on raises no event, so listeners do not show the same slot twice.
    if (At(_toggles.Rows(), index).IsOn) {
        return;
    }
    std::vector<CustomizeCategoryToggle> toggles = _toggles.Rows();
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i) {
        // Exactly one tab ends up on: with three tabs and index 2, the flags become false, false,
        // true.
        At(toggles, i).IsOn = i == index;
    }
    _toggles.Update(std::move(toggles));
    // Read from the model, as the local vector has been moved away, and copied, so the key stays
    // valid if a listener rebuilds the tabs.
    const domain::CustomItemKey key = At(_toggles.Rows(), index).Key;
    const std::optional<domain::CustomItemKey> previous = std::exchange(_previousSelectKey, key);
    // Raised last, when the tabs and the remembered key already hold the new selection.
    OnSelect.Raise(key, previous);
}

} // namespace kemu::ui
