#pragma once

#include "domain/customize/PlayerCustomSettings.h"
#include "platform/Task.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/screens/customize/CustomizeParam.h"
#include "ui/screens/customize/CustomizePreview.h"
#include "ui/screens/customize/items/CustomizeCategoryToggleGroup.h"
#include "ui/screens/customize/items/CustomizeItem.h"

#include <QHash>

namespace kemu::ui {

/// What sets one my-item screen apart from the others.
struct MyItemFamily
{
    domain::CustomCategory Category;
    /// The slots in the order in which their lists are asked for; the tabs have their own order.
    std::vector<domain::CustomItemKey> Keys;
    /// Backgrounds preview a picture under a game frame; the others a video and its still.
    bool PreviewsPictures = false;
};

/// The items that the player owns in one category, slot by slot, with a preview of the one tapped and the
/// button that puts it in use. Every slot's list is loaded once an opening; a switch of tab shows another.
class MyItemSelectPanel : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::CustomizeItemCategoryToggleGroup* toggles READ Toggles CONSTANT FINAL)
    Q_PROPERTY(QVariantList cells READ Cells NOTIFY cellsChanged FINAL)
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::CustomizePreview* preview READ Preview CONSTANT FINAL)

public:
    const MyItemFamily& Family() const { return _family; }
    CustomizeItemCategoryToggleGroup* Toggles() const { return _toggles.get(); }
    QVariantList Cells() const;
    LoadStatus* Load() const { return _load.get(); }
    CustomizePreview* Preview() const { return _preview.get(); }

    /// Loads every slot again and shows `key`.
    Task<> LoadSettingsByCategoryAsync(domain::PlayerCustomSettingsPtr settings, domain::CustomItemKey key);

    Q_INVOKABLE void Close();
    Q_INVOKABLE void Reload();

signals:
    void cellsChanged();

protected:
    explicit MyItemSelectPanel(MyItemFamily family);

    void OnCreated() override;
    /// The subclass checks that the parameter is its own.
    void Open(domain::CustomCategory category, domain::PlayerCustomSettingsPtr settings,
              domain::CustomItemKey key);
    /// Opens with the subclass's own parameter; any other throws `InvalidPanelParameter`.
    template <typename OwnParam>
    void OpenWith(const PanelParam& param)
    {
        const auto& own = RequireParam<OwnParam>(param);
        Open(own.Category, own.CustomSettings, own.Key);
    }

private:
    Task<> OpenAsync(domain::CustomCategory category, domain::PlayerCustomSettingsPtr settings,
                     domain::CustomItemKey key);
    void OnSelectCategory(const domain::CustomItemKey& selectedKey,
                          const std::optional<domain::CustomItemKey>& previousKey);
    Task<> InstantiateItems(domain::CustomItemKey key, domain::PlayerCustomSettingsPtr settings,
                            std::vector<domain::CustomizeItemPtr> items);
    void SimulateClickSelectedItem(const domain::CustomItemKey& key);
    void DestroyItems();

    void OnFocusItem(const domain::CustomizeItemPtr& focused);
    void OnSetToMyItem(const domain::CustomizeItemPtr& setItem,
                       const domain::PlayerCustomSettingsPtr& newSettings);
    void OnUpdateItem(const domain::CustomizeItemPtr& item);

    MyItemFamily _family;
    std::shared_ptr<CustomizePreview> _preview = MakeViewModel<CustomizePreview>(_family.PreviewsPictures);
    std::shared_ptr<CustomizeItemCategoryToggleGroup> _toggles =
        MakeViewModel<CustomizeItemCategoryToggleGroup>(CustomizeItemCategoryToggleGroup::Family::MyItems);
    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
    Subscription _selectSubscription;

    domain::PlayerCustomSettingsPtr _settings;
    /// Each slot's owned items; empty after a failed load.
    QHash<domain::CustomItemKey, std::vector<domain::CustomizeItemPtr>> _items;
    /// The cells of the slot on show.
    domain::CustomItemKey _shownKey;
    std::vector<std::shared_ptr<CustomizeItem>> _itemComponents;
};

// The four screens differ only by their family.

/// The player's award movies.
class PanelMyAwardItemSelect : public kemu::ui::MyItemSelectPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr auto PanelName = "PanelMyAwardItemSelect"_L1;
    using Param = CustomizeParam<PanelMyAwardItemSelect>;
    PanelMyAwardItemSelect();

protected:
    void OnOpen(const PanelParam& param) override { OpenWith<Param>(param); }
};

/// The player's sound effects.
class PanelMySoundItemSelect : public kemu::ui::MyItemSelectPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr auto PanelName = "PanelMySoundItemSelect"_L1;
    using Param = CustomizeParam<PanelMySoundItemSelect>;
    PanelMySoundItemSelect();

protected:
    void OnOpen(const PanelParam& param) override { OpenWith<Param>(param); }
};

/// The player's hit effects.
class PanelMyHitEffectItemSelect : public kemu::ui::MyItemSelectPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr auto PanelName = "PanelMyHitEffectItemSelect"_L1;
    using Param = CustomizeParam<PanelMyHitEffectItemSelect>;
    PanelMyHitEffectItemSelect();

protected:
    void OnOpen(const PanelParam& param) override { OpenWith<Param>(param); }
};

/// The player's game backgrounds, one of them the player's own photo.
class PanelMyBackgroundItemSelect : public kemu::ui::MyItemSelectPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr auto PanelName = "PanelMyBackgroundItemSelect"_L1;
    using Param = CustomizeParam<PanelMyBackgroundItemSelect>;
    PanelMyBackgroundItemSelect();

protected:
    void OnOpen(const PanelParam& param) override { OpenWith<Param>(param); }
};

} // namespace kemu::ui
