/*
 * Lists the shop items of one slot and rebuilds the list on each selection. A tab, an opening or a
 * reload leads to ShowSlot, which awaits LoadShopItemsAsync: that clears the cells, makes the
 * repository call that suits the slot, builds a cell per item and clicks the one in use. The cells
 * report back through callbacks, to `_preview` for what to show and to the panel for the focus.
 * `_key` holds the latest slot asked for, so a slower earlier run can tell that it was overtaken.
 */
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

// The repository calls return different list types; this awaits one and copies its pointers into a
// list of the common base, so FetchList can return a single type.
template <typename List>
Task<Items> Widen(Task<List> load)
{
    const List items = co_await std::move(load);
    co_return Items(items.begin(), items.end());
}

Task<Items> FetchSounds(Repository& repository, int playerId, CustomItemKey key, std::stop_token token)
{
    // SoundSBull and SoundDBull share one call and SoundPlayerChange has its own; any other sound
    // key, such as SoundNormalHit, falls through to the hit sounds.
    if (key == CustomItemKey::SoundSBull || key == CustomItemKey::SoundDBull) {
        return Widen(repository.GetSpecialHitSoundItemsAsync(playerId, key, std::move(token)));
    }
    if (key == CustomItemKey::SoundPlayerChange) {
        return Widen(repository.GetPlayerChangeSoundItemsAsync(playerId, key, std::move(token)));
    }
    return Widen(repository.GetHitSoundItemsAsync(playerId, key, std::move(token)));
}

/// How the shop asks for the list of a slot of the category.
Task<Items> FetchList(Repository& repository, int playerId, CustomItemKey key, std::stop_token token)
{
    switch (key.Category) {
    case CustomCategory::GameBackground:
        return Widen(repository.GetBackgroundItemsAsync(playerId, key, std::move(token)));
    case CustomCategory::AwardMovie:
        return Widen(repository.GetAwardItemsAsync(playerId, key, std::move(token)));
    case CustomCategory::SoundEffect:
        return FetchSounds(repository, playerId, key, std::move(token));
    case CustomCategory::HitEffect:
        return Widen(repository.GetHitEffectItemsAsync(playerId, key, std::move(token)));
    }
    // Reached just by a category outside the four above. FetchShopItems awaits this call, so the
    // exception travels in its task to whoever awaits that.
    throw NotSupported(u"%1 is not support."_s.arg(domain::NameOf(key.Category)));
}

/// The shop's keys include the sound slot that has no tab of its own.
Task<Items> FetchShopItems(CustomItemKey key, CustomCategory shopCategory, std::stop_token token)
{
    const std::vector<CustomItemKey> keys = CustomItemKey::GetKeys(shopCategory);
    // A foreign key ends in an empty list with no request sent.
    if (std::ranges::find(keys, key) == keys.end()) {
        co_return Items();
    }
    Repository repository(storage::PpUserSessionRepository::Create());
    // Awaited here rather than handed back as a task, because FetchList takes `repository` by
    // reference and it must outlive the request.
    co_return co_await FetchList(repository, application::ApplicationMemoryCache::CurrentPlayer()->ID, key,
                                 std::move(token));
}

} // namespace

// `_preview` is built from `_family.PreviewsPictures` in its member initializer, so `_family` has
// to stay declared before it.
ItemShopPanel::ItemShopPanel(ShopFamily family) : _family(family)
{
    _preview->ShowGameFrameOf(CustomItemKey::GameBackground01);
}

void ItemShopPanel::OnCreated()
{
    _selectSubscription = _toggles->OnSelect.Subscribe(
        [this](const CustomItemKey& selected, const std::optional<CustomItemKey>& /*previous*/) {
            Forget(ShowSlot(selected));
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
    if (_family.HasTabs) {
        // The tabs raise the selection of the first slot, which lists it.
        Forget(_toggles->Initialize(std::move(settings), category, key));
    } else {
        Forget(ShowSlot(key));
    }
}

// With slot A still loading and B tapped, `_key` is already B when A resumes, so A leaves the
// title alone.
Task<> ItemShopPanel::ShowSlot(CustomItemKey key)
{
    co_await LoadShopItemsAsync(key);
    // A later selection owns the title.
    if (_family.HasTabs && _key == key) {
        SetCategoryTitle(key.Name);
    }
}

Task<> ItemShopPanel::LoadShopItemsAsync(CustomItemKey key)
{
    // Set before the first wait, so a reload after a failure asks for this same slot.
    _key = key;
    DestroyItems();
    // Nothing of the previous slot is on show: a failure shows the failed notice with its retry.
    _load->Reset();
    _preview->Reset();
    _preview->ShowGameFrameOf(key);
    const PanelUtility::LoadingScope loading;
    std::optional<Items> items;
    try {
        items = co_await _load->Track(FetchShopItems(key, _family.Category, Lifetime()));
    } catch (const NotSupported& unsupported) {
        Console::Write(LogType::Warning, unsupported.Message());
        Console::Write(LogType::Warning, u"Contents not ready yet."_s);
        co_return;
    } catch (const OperationCanceled&) {
        Console::Write(LogType::Log, u"Load contents canceled."_s);
        co_return;
    }
    // Nothing came to list, and the old cells are already gone, so the shop stays empty.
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
    // Raised once, when all cells are wired, so the view does not read a half-built list.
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
    // With nothing in use among the items, the first one is clicked instead, so a list with items
    // still gets a click.
    if (!clicked && !_items.empty()) {
        _items.front()->InvokeClick();
    }
}

void ItemShopPanel::DestroyItems()
{
    // The layout lets go of the cells before they go.
    const auto cells = std::exchange(_items, {});
    // Cells() already reads the emptied `_items` here, while the local vector keeps the old cells
    // alive until they are disposed.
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

PanelAwardItemShop::PanelAwardItemShop() : ItemShopPanel({.Category = CustomCategory::AwardMovie}) {}
PanelSoundItemShop::PanelSoundItemShop() : ItemShopPanel({.Category = CustomCategory::SoundEffect}) {}
PanelHitEffectItemShop::PanelHitEffectItemShop() : ItemShopPanel({.Category = CustomCategory::HitEffect}) {}
// Without tabs, Open lists the slot itself and ShowSlot sets no title.
PanelBackgroundItemShop::PanelBackgroundItemShop()
    : ItemShopPanel({.Category = CustomCategory::GameBackground, .HasTabs = false, .PreviewsPictures = true})
{}

} // namespace kemu::ui
