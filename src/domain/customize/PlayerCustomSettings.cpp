/*
 * Keeps the items a player has chosen, at most one for each slot, and falls back on the built-in
 * items for slots without a choice. The constructor keeps that rule by refusing duplicates, and
 * `ChangeItem` keeps it by replacing. Items are held by shared pointer, so settings can share them
 * with each other and with the list of defaults.
 */
#include "domain/customize/PlayerCustomSettings.h"

#include "domain/customize/BackgroundItems.h"
#include "domain/customize/VideoItems.h"
#include "platform/Checked.h"

#include <algorithm>

namespace kemu::domain {

namespace {

CustomItemKey KeyOf(const CustomizeItemPtr& item)
{
    return Require(item).Key();
}

// Gives null when no item has the key, which callers use to tell an unfilled slot from a filled
// one.
CustomizeItemPtr ItemFor(const std::vector<CustomizeItemPtr>& items, const CustomItemKey& key)
{
    const auto item = std::ranges::find(items, key, KeyOf);
    return item == items.end() ? nullptr : *item;
}

} // namespace

PlayerCustomSettings::PlayerCustomSettings(const std::vector<CustomizeItemPtr>& items)
{
    for (const CustomizeItemPtr& item : items) {
        // Looks only among the items already taken, so the second item for a slot is the one that
        // throws.
        if (ItemFor(_items, KeyOf(item)))
            throw ArgumentError(u"Two items are given for %1."_s.arg(item->Key().Name));
        _items.push_back(item);
    }
}

PlayerCustomSettingsPtr PlayerCustomSettings::Default()
{
    // Copies the pointers and not the items, so all default settings share the same item objects.
    return std::make_shared<PlayerCustomSettings>(DefaultItems());
}

const std::vector<CustomizeItemPtr>& PlayerCustomSettings::DefaultItems()
{
    // Built once, on the first call, and kept until the program ends, which makes the returned
    // reference lasting. The language makes this initialisation thread-safe.
    static const std::vector<CustomizeItemPtr> items{
        BackgroundImageCustomizeItem::Default01(),
        BackgroundImageCustomizeItem::DefaultCR(),
        BackgroundImageCustomizeItem::DefaultPractice(),
        AwardMovieCustomizeItem::DefaultTon80(),
        AwardMovieCustomizeItem::DefaultHatTrick(),
        AwardMovieCustomizeItem::DefaultHighTon(),
        AwardMovieCustomizeItem::DefaultLowTon(),
        AwardMovieCustomizeItem::DefaultWhiteHorse(),
        AwardMovieCustomizeItem::Default3InTheBed(),
        AwardMovieCustomizeItem::Default3InTheBlack(),
        HitEffectCustomizeItem::DefaultSBull(),
        HitEffectCustomizeItem::DefaultDBull(),
        HitEffectCustomizeItem::DefaultT20(),
        SoundEffectCustomizeItem::DefaultSBullSound(),
        SoundEffectCustomizeItem::DefaultDBullSound(),
        SoundEffectCustomizeItem::DefaultNormalHitSound(),
        SoundEffectCustomizeItem::DefaultCRHitSound(),
        SoundEffectCustomizeItem::DefaultPlayerChangeSound(),
    };
    return items;
}

CustomizeItemPtr PlayerCustomSettings::DefaultItem(const CustomItemKey& key)
{
    auto item = ItemFor(DefaultItems(), key);
    if (!item)
        throw MissingValue(u"%1 has no default item."_s.arg(key.Name));
    return item;
}

CustomizeItemPtr PlayerCustomSettings::Find(const CustomItemKey& key) const
{
    const auto chosen = ItemFor(_items, key);
    // The player's choice wins; with no choice and no default either, `DefaultItem` throws, so the
    // result is never null.
    return chosen ? chosen : DefaultItem(key);
}

std::vector<CustomizeItemPtr> PlayerCustomSettings::FindAll(CustomCategory category) const
{
    auto items = _items;
    // Filters a copy, so the settings stay as they are. Slots without a choice are simply missing
    // from the result, unlike in `Find`, which fills in the default.
    std::erase_if(items, [category](const auto& item) { return item->Key().Category != category; });
    return items;
}

void PlayerCustomSettings::ChangeItem(CustomizeItemPtr item)
{
    // Taken before the item is moved from, since both the search and the event need it.
    const CustomItemKey key = KeyOf(item);
    const auto slot = std::ranges::find(_items, key, KeyOf);
    if (slot == _items.end())
        _items.push_back(item);
    else
        *slot = item;
    // Raised after the item is stored, so a handler that calls `Find` already gets the new one. It
    // is raised even if the same item was set before.
    OnChangeCustomizeItem.Raise(key, std::move(item));
}

} // namespace kemu::domain
