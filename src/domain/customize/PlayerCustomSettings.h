#pragma once

#include "domain/customize/ICustomizeItem.h"
#include "platform/Event.h"

#include <memory>
#include <vector>

namespace kemu::domain {

class PlayerCustomSettings;

using PlayerCustomSettingsPtr = std::shared_ptr<PlayerCustomSettings>;

/// A player's choice for each customize slot.
class PlayerCustomSettings
{
public:
    PlayerCustomSettings() = default;
    /// Throws `ArgumentError` when two items are for one slot.
    explicit PlayerCustomSettings(const std::vector<CustomizeItemPtr>& items);

    /// New settings that hold every built-in item.
    static PlayerCustomSettingsPtr Default();
    static const std::vector<CustomizeItemPtr>& DefaultItems();
    /// Throws `MissingValue` for a key that is none of the slots.
    static CustomizeItemPtr DefaultItem(const CustomItemKey& key);

    /// Raised once the item is stored.
    Event<CustomItemKey, CustomizeItemPtr> OnChangeCustomizeItem;

    /// The choices, in the order in which their slots were first filled.
    const std::vector<CustomizeItemPtr>& CustomizeItems() const { return _items; }
    /// The choice for the slot, or else its built-in item.
    CustomizeItemPtr Find(const CustomItemKey& key) const;
    /// The choices alone: an unfilled slot is left out.
    std::vector<CustomizeItemPtr> FindAll(CustomCategory category) const;

    void ChangeItem(CustomizeItemPtr item);

private:
    std::vector<CustomizeItemPtr> _items;
};

} // namespace kemu::domain
