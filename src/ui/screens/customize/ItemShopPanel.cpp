#include "ui/screens/customize/ItemShopPanel.h"

#include "application/ApplicationMemoryCache.h"
#include "platform/Exception.h"
#include "storage/PpUserSessionRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "usecases/customize/APICustomizeShopItemRepository.h"

namespace kemu::ui {
namespace {

using domain::CustomCategory;
using domain::CustomItemKey;
using domain::CustomizeItemPtr;
using Repository = usecases::APICustomizeShopItemRepository;
using Items = std::vector<CustomizeItemPtr>;

template <typename List>
Task<Items> Widen(Task<List> load)
{
    const List items = co_await std::move(load);
    co_return Items(items.begin(), items.end());
}

/// How the shop asks for a slot's items.
struct ShopList
{
    CustomItemKey Key;
    Task<Items> (*Fetch)(Repository& repository, int playerId, std::stop_token token);
};

const std::vector<ShopList>& ShopLists()
{
    using R = Repository;
    using T = std::stop_token;
    static const std::vector<ShopList> lists{
        {CustomItemKey::GameBackground01,
         [](R& r, int id, T t) { return Widen(r.Get01BackgroundItemsAsync(id, t)); }},
        {CustomItemKey::GameBackgroundCr,
         [](R& r, int id, T t) { return Widen(r.GetCrBackgroundItemsAsync(id, t)); }},
        {CustomItemKey::GameBackgroundPractice,
         [](R& r, int id, T t) { return Widen(r.GetPracticeBackgroundItemsAsync(id, t)); }},
        {CustomItemKey::AwardTon80, [](R& r, int id, T t) { return Widen(r.GetTon80ItemsAsync(id, t)); }},
        {CustomItemKey::Award3InTheBed,
         [](R& r, int id, T t) { return Widen(r.Get3InTheBedItemsAsync(id, t)); }},
        {CustomItemKey::AwardHatTrick,
         [](R& r, int id, T t) { return Widen(r.GetHatTrickItemsAsync(id, t)); }},
        {CustomItemKey::AwardHighTon, [](R& r, int id, T t) { return Widen(r.GetHighTonItemsAsync(id, t)); }},
        {CustomItemKey::AwardLowTon, [](R& r, int id, T t) { return Widen(r.GetLowTonItemsAsync(id, t)); }},
        {CustomItemKey::AwardWhiteHorse,
         [](R& r, int id, T t) { return Widen(r.GetWhiteHorseItemsAsync(id, t)); }},
        {CustomItemKey::Award3InTheBlack,
         [](R& r, int id, T t) { return Widen(r.Get3InTheBlackItemsAsync(id, t)); }},
        {CustomItemKey::SoundSBull,
         [](R& r, int id, T t) { return Widen(r.GetSBullSoundItemsAsync(id, t)); }},
        {CustomItemKey::SoundDBull,
         [](R& r, int id, T t) { return Widen(r.GetDBullSoundItemsAsync(id, t)); }},
        {CustomItemKey::SoundNormalHit,
         [](R& r, int id, T t) { return Widen(r.GetNormalHitSoundItemsAsync(id, t)); }},
        {CustomItemKey::SoundCRHit,
         [](R& r, int id, T t) { return Widen(r.GetCRHitSoundItemsAsync(id, t)); }},
        {CustomItemKey::SoundPlayerChange,
         [](R& r, int id, T t) { return Widen(r.GetPlayerChangeSoundItemsAsync(id, t)); }},
        {CustomItemKey::HitSBull, [](R& r, int id, T t) { return Widen(r.GetSBullHitItemsAsync(id, t)); }},
        {CustomItemKey::HitDBull, [](R& r, int id, T t) { return Widen(r.GetDBullHitItemsAsync(id, t)); }},
        {CustomItemKey::HitT20, [](R& r, int id, T t) { return Widen(r.GetT20HitItemsAsync(id, t)); }},
    };
    return lists;
}

Task<Items> FetchShopItems(CustomItemKey key, CustomCategory category, std::stop_token token)
{
    const auto& lists = ShopLists();
    const auto found = std::ranges::find(lists, key, &ShopList::Key);
    if (found == lists.end() || key.Category != category) {
        co_return Items();
    }
    Repository repository(storage::PpUserSessionRepository::Create());
    co_return co_await found->Fetch(repository, application::ApplicationMemoryCache::CurrentPlayer()->ID,
                                    std::move(token));
}

} // namespace

ItemShopPanel::ItemShopPanel(ShopFamily family) : _family(family)
{
    _preview->ShowGameFrameOf(CustomItemKey::GameBackground01);
}

void ItemShopPanel::OnCreated()
{
    _selectSubscription = _toggles->OnSelect.Subscribe(
        [this](const CustomItemKey& selected, const std::optional<CustomItemKey>& /*previous*/) {
            OnSelectToggle(selected);
        });
}

QVariantList ItemShopPanel::Cells() const
{
    QVariantList cells;
    for (const auto& cell : _items) {
        cells.append(QVariant::fromValue<QObject*>(cell.get()));
    }
    return cells;
}

void ItemShopPanel::Open(CustomCategory category, domain::PlayerCustomSettingsPtr settings, CustomItemKey key)
{
    _settings = settings;
    _key = key;
    DestroyItems();
    _preview->Reset();
    _load->Reset();
    SetCategoryTitle(_family.HasTabs ? QString(key.Name) : QString());
    if (_family.HasTabs) {
        // The tabs raise the selection of the first slot, which lists it.
        Forget(_toggles->Initialize(std::move(settings), category, key));
    } else {
        Forget(LoadShopItemsAsync(key));
    }
}

void ItemShopPanel::OnSelectToggle(const CustomItemKey& selectedKey)
{
    SetCategoryTitle(selectedKey.Name);
    Forget(LoadShopItemsAsync(selectedKey));
}

Task<> ItemShopPanel::LoadShopItemsAsync(CustomItemKey key)
{
    _key = key;
    DestroyItems();
    _preview->Reset();
    _preview->ShowGameFrameOf(key);
    const PanelUtility::LoadingScope loading;
    std::optional<Items> items;
    try {
        items = co_await _load->Track(FetchShopItems(key, key.Category, Lifetime()));
    } catch (const NotSupported& unsupported) {
        Console::Write(LogType::Warning, unsupported.Message());
        Console::Write(LogType::Warning, u"Contents not ready yet."_s);
        co_return;
    } catch (const OperationCanceled&) {
        Console::Write(LogType::Log, u"Load contents canceled."_s);
        co_return;
    }
    if (!items) {
        co_return;
    }
    for (const CustomizeItemPtr& item : *items) {
        auto cell = MakeViewModel<CustomizeShopItem>();
        cell->Previews = _preview->Loads();
        cell->Bind(_settings, item);
        if (!_family.PreviewsPictures) {
            cell->OnVideoPreview = Callback(_preview.get(), &CustomizePreview::ShowVideo);
        }
        cell->OnImagePreview = Callback(_preview.get(), &CustomizePreview::ShowPicture);
        cell->OnFocus = Callback(this, &ItemShopPanel::OnFocusItem);
        _items.push_back(std::move(cell));
    }
    emit cellsChanged();
    SimulateClickSelectedItem(key);
}

void ItemShopPanel::SimulateClickSelectedItem(const CustomItemKey& key)
{
    const CustomizeItemPtr inUse = _settings->Find(key);
    bool clicked = false;
    for (const auto& cell : _items) {
        if (cell->HasSameItem(inUse)) {
            cell->InvokeClick();
            clicked = true;
        }
    }
    if (!clicked && !_items.empty()) {
        _items.front()->InvokeClick();
    }
}

void ItemShopPanel::DestroyItems()
{
    // The layout lets go of the cells before they go.
    const auto cells = std::exchange(_items, {});
    emit cellsChanged();
    for (const auto& cell : cells) {
        cell->Dispose();
    }
}

void ItemShopPanel::OnFocusItem(const CustomizeItemPtr& focused)
{
    for (const auto& cell : _items) {
        if (cell->HasSameItem(focused)) {
            cell->ToFocus();
        } else {
            cell->ToNoFocus();
        }
    }
}

void ItemShopPanel::Close()
{
    Forget(Panels().BackAsync(Transitions::SlideDown, false));
}

// The family.

PanelAwardItemShop::PanelAwardItemShop() : ItemShopPanel({.PanelName = PanelName}) {}
PanelSoundItemShop::PanelSoundItemShop() : ItemShopPanel({.PanelName = PanelName}) {}
PanelHitEffectItemShop::PanelHitEffectItemShop() : ItemShopPanel({.PanelName = PanelName}) {}
PanelBackgroundItemShop::PanelBackgroundItemShop()
    : ItemShopPanel({.PanelName = PanelName, .HasTabs = false, .PreviewsPictures = true})
{}

} // namespace kemu::ui
