#pragma once

#include "domain/customize/PlayerCustomSettings.h"
#include "platform/Task.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/screens/customize/CustomizeParam.h"
#include "ui/screens/customize/CustomizePreview.h"
#include "ui/screens/customize/items/CustomizeCategoryToggleGroup.h"
#include "ui/screens/customize/items/CustomizeShopItem.h"

namespace kemu::ui {

/// What sets one category shop apart from the others.
struct ShopFamily
{
    /// The slots whose lists the shop asks for; any other lists nothing.
    domain::CustomCategory Category;
    /// Backgrounds have no tabs: the shop lists the slot that it opens with.
    bool HasTabs = true;
    /// Backgrounds preview a picture under a game frame; the others a video and its still.
    bool PreviewsPictures = false;
};

/// The items on sale for one slot at a time, with a preview of the one tapped. A purchase is the cell's.
class ItemShopPanel : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::CustomizeItemCategoryToggleGroup* toggles READ Toggles CONSTANT FINAL)
    Q_PROPERTY(bool hasTabs READ HasTabs CONSTANT FINAL)
    Q_PROPERTY(QVariantList cells READ Cells NOTIFY cellsChanged FINAL)
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::CustomizePreview* preview READ Preview CONSTANT FINAL)
    KEMU_PROPERTY(QString, categoryTitle, CategoryTitle)

public:
    CustomizeItemCategoryToggleGroup* Toggles() const { return _toggles.get(); }
    bool HasTabs() const { return _family.HasTabs; }
    QVariantList Cells() const;
    LoadStatus* Load() const { return _load.get(); }
    CustomizePreview* Preview() const { return _preview.get(); }

    /// Rebuilds the cells for the slot. A slot that is none of the shop's lists nothing.
    Task<> LoadShopItemsAsync(domain::CustomItemKey key);

    Q_INVOKABLE void Close();
    Q_INVOKABLE void Reload() { Forget(ShowSlot(_key)); }

signals:
    void cellsChanged();

protected:
    explicit ItemShopPanel(ShopFamily family);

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
    /// Lists the slot, then names it; a list that failed or was overtaken keeps the old title.
    Task<> ShowSlot(domain::CustomItemKey key);
    void SimulateClickSelectedItem(const domain::CustomItemKey& key);
    void DestroyItems();

    void OnFocusItem(const domain::CustomizeItemPtr& focused);

    ShopFamily _family;
    std::shared_ptr<CustomizePreview> _preview = MakeViewModel<CustomizePreview>(_family.PreviewsPictures);
    std::shared_ptr<CustomizeItemCategoryToggleGroup> _toggles =
        MakeViewModel<CustomizeItemCategoryToggleGroup>(CustomizeItemCategoryToggleGroup::Family::Shop);
    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
    Subscription _selectSubscription;

    domain::PlayerCustomSettingsPtr _settings;
    domain::CustomItemKey _key;
    std::vector<std::shared_ptr<CustomizeShopItem>> _items;
};

// The four shops differ only by their family.

/// Award movies on sale.
class PanelAwardItemShop : public kemu::ui::ItemShopPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr auto PanelName = "PanelAwardItemShop"_L1;
    using Param = CustomizeParam<PanelAwardItemShop>;
    PanelAwardItemShop();

protected:
    void OnOpen(const PanelParam& param) override { OpenWith<Param>(param); }
};

/// Sound effects on sale.
class PanelSoundItemShop : public kemu::ui::ItemShopPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr auto PanelName = "PanelSoundItemShop"_L1;
    using Param = CustomizeParam<PanelSoundItemShop>;
    PanelSoundItemShop();

protected:
    void OnOpen(const PanelParam& param) override { OpenWith<Param>(param); }
};

/// Hit effects on sale.
class PanelHitEffectItemShop : public kemu::ui::ItemShopPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr auto PanelName = "PanelHitEffectItemShop"_L1;
    using Param = CustomizeParam<PanelHitEffectItemShop>;
    PanelHitEffectItemShop();

protected:
    void OnOpen(const PanelParam& param) override { OpenWith<Param>(param); }
};

/// Game backgrounds on sale.
class PanelBackgroundItemShop : public kemu::ui::ItemShopPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr auto PanelName = "PanelBackgroundItemShop"_L1;
    using Param = CustomizeParam<PanelBackgroundItemShop>;
    PanelBackgroundItemShop();

protected:
    void OnOpen(const PanelParam& param) override { OpenWith<Param>(param); }
};

} // namespace kemu::ui
