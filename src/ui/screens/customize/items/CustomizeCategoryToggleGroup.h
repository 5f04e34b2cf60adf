#pragma once

#include "domain/customize/PlayerCustomSettings.h"
#include "platform/Event.h"
#include "platform/Task.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/navigation/viewmodel/ViewModel.h"

#include <QImage>

#include <optional>

namespace kemu::ui {

/// One slot's tab.
struct CustomizeCategoryToggle
{
    Q_GADGET
    Q_PROPERTY(QString label MEMBER Label CONSTANT)
    Q_PROPERTY(QImage thumbnail MEMBER Thumbnail CONSTANT)
    Q_PROPERTY(bool hasThumbnail MEMBER HasThumbnail CONSTANT)
    Q_PROPERTY(bool isOn MEMBER IsOn CONSTANT)

public:
    QString Label;
    /// Null while loading and where it cannot be had; the shop's tabs have none.
    QImage Thumbnail;
    bool HasThumbnail = false;
    bool IsOn = false;
    domain::CustomItemKey Key;
};

/// The tabs of a customize category's slots, of which one is on. The player's own items show each slot's
/// item in use; the shop's tabs only name the slot.
class CustomizeItemCategoryToggleGroup : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(kemu::ui::RowModelBase* toggles READ Toggles CONSTANT FINAL)
    Q_PROPERTY(bool hasThumbnails READ HasThumbnails CONSTANT FINAL)

public:
    enum class Family
    {
        MyItems,
        Shop,
    };

    explicit CustomizeItemCategoryToggleGroup(Family family) : _family(family) {}

    /// Raised when the player turns a tab on, with the slot before it (none at the first).
    Event<domain::CustomItemKey, std::optional<domain::CustomItemKey>> OnSelect;

    /// Makes the category's tabs with `initialSelectKey` on; ends when their thumbnails are shown. The shop's
    /// tabs then raise `OnSelect` for it, so that the shop lists it; the player's own items list it
    /// themselves. Throws `NotSupported` for a category that has no slots, with the old tabs gone.
    Task<> Initialize(domain::PlayerCustomSettingsPtr settings, domain::CustomCategory category,
                      domain::CustomItemKey initialSelectKey);

    /// Shows the item as its slot's. Throws `SystemError` for a slot without a tab.
    Task<> Bind(domain::CustomizeItemPtr item);

    /// The keys of the tabs, in their order.
    std::vector<domain::CustomItemKey> Keys() const;
    std::optional<domain::CustomItemKey> SelectedKey() const { return _previousSelectKey; }

    RowModelBase* Toggles() { return &_toggles; }
    bool HasThumbnails() const { return _family == Family::MyItems; }

    /// Turns the tab on; one that is on already raises nothing.
    Q_INVOKABLE void Select(int index);

private:
    int Find(const domain::CustomItemKey& key) const;
    Task<> ShowThumbnail(int index, domain::CustomizeItemPtr item, int generation);

    Family _family;
    RowModel<CustomizeCategoryToggle> _toggles;
    std::optional<domain::CustomItemKey> _previousSelectKey;
    /// Tells the thumbnails of an earlier `Initialize` from the current ones.
    int _generation = 0;
    std::stop_source _lifetime;
};

} // namespace kemu::ui
