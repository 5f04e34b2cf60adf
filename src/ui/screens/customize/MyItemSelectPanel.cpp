/*
 * Lists the player's own items for a family of slots and follows which one is set. Unlike a shop,
 * it loads the lists of all the family's slots together into `_items`, so changing tabs rebuilds
 * the cells from memory with no new request. LoadSettingsByCategoryAsync fills that map on an
 * opening and on a reload, and InstantiateItems turns one of its lists into the cells of
 * `_itemComponents`. The cells call back for previews, focus, a set item or an updated background,
 * and the last of these is written into `_items` so that it survives a tab change.
 */
#include "ui/screens/customize/MyItemSelectPanel.h"

#include "domain/customize/BackgroundItems.h"
#include "platform/Exception.h"
#include "storage/PpUserSessionRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/customize/items/UploadableCutomizeItem.h"
#include "usecases/customize/APIMyCustomizeItemRepository.h"
#include "usecases/customize/CustomizeUseCase.h"

namespace kemu::ui {
namespace {

using domain::CustomCategory;
using domain::CustomItemKey;
using domain::CustomizeItemPtr;

// The item's runtime type decides, and a null item counts as not own.
bool IsOwnBackground(const CustomizeItemPtr& item)
{
    return std::dynamic_pointer_cast<domain::OriginalBackgroundImageCustomizeItem>(item) != nullptr;
}

} // namespace

MyItemSelectPanel::MyItemSelectPanel(MyItemFamily family) : _family(std::move(family))
{
    _preview->ShowGameFrameOf(CustomItemKey::GameBackground01);
}

void MyItemSelectPanel::OnCreated()
{
    _selectSubscription = _toggles->OnSelect.Subscribe(
        [this](const CustomItemKey& selected, const std::optional<CustomItemKey>& previous) {
            OnSelectCategory(selected, previous);
        });
}

QVariantList MyItemSelectPanel::Cells() const
{
    QVariantList cells;
    for (const auto& cell : _itemComponents) {
        cells.append(QVariant::fromValue<QObject*>(cell.get()));
    }
    return cells;
}

void MyItemSelectPanel::Open(CustomCategory category, domain::PlayerCustomSettingsPtr settings,
                             CustomItemKey key)
{
    // Kept for later tab changes and reloads, which bring no settings of their own.
    _settings = settings;
    Forget(OpenAsync(category, std::move(settings), key));
}

Task<> MyItemSelectPanel::OpenAsync(CustomCategory category, domain::PlayerCustomSettingsPtr settings,
                                    CustomItemKey key)
{
    DestroyItems();
    _preview->Reset();
    _load->Reset();
    co_await _toggles->Initialize(settings, category, key);
    co_await LoadSettingsByCategoryAsync(std::move(settings), key);
}

void MyItemSelectPanel::Reload()
{
    if (const auto key = _toggles->SelectedKey()) {
        Forget(LoadSettingsByCategoryAsync(_settings, *key));
    }
}

Task<> MyItemSelectPanel::LoadSettingsByCategoryAsync(domain::PlayerCustomSettingsPtr settings,
                                                      CustomItemKey key)
{
    DestroyItems();
    // Emptied up front, so a tab change during the load, or after it failed, finds no lists of the
    // earlier load.
    _items.clear();
    _preview->ShowGameFrameOf(key);
    const PanelUtility::LoadingScope loading;
    const auto session = storage::PpUserSessionRepository::Create();
    std::vector<Task<std::vector<CustomizeItemPtr>>> loads;
    loads.reserve(_family.Keys.size());
    // One task per key, in the order of `Keys`; the results are matched by that index below.
    for (const CustomItemKey& each : _family.Keys) {
        loads.push_back(usecases::CustomizeUseCase::GetMyPurchaseItemsAsync(
            std::make_shared<usecases::APIMyCustomizeItemRepository>(session), each, Lifetime()));
    }
    std::optional<std::vector<std::vector<CustomizeItemPtr>>> lists;
    try {
        lists = co_await _load->Track(WhenAll(std::move(loads)));
    } catch (const NotSupported& unsupported) {
        Console::Write(LogType::Warning, unsupported.Message());
        Console::Write(LogType::Warning, u"Contents not ready yet."_s);
        co_return;
    } catch (const OperationCanceled&) {
        Console::Write(LogType::Log, u"Load contents canceled."_s);
        co_return;
    }
    if (!lists) {
        co_return;
    }
    for (std::size_t index = 0; index < _family.Keys.size(); ++index) {
        // In the sound family, list 0 goes to SoundSBull, list 1 to SoundDBull and list 2 to
        // SoundNormalHit.
        _items[At(_family.Keys, index)] = std::move(lists->at(index));
    }
    // The tab on show may have changed meanwhile.
    const CustomItemKey shown = _toggles->SelectedKey().value_or(key);
    // InstantiateItems appends, so whatever was listed during the wait has to go first, or it
    // would stay in front of the new cells.
    DestroyItems();
    // A key outside the family gives an empty list, and so no cells. The binds are awaited before
    // the click that follows.
    co_await InstantiateItems(shown, std::move(settings), _items.value(shown));
    SimulateClickSelectedItem(shown);
}

void MyItemSelectPanel::OnSelectCategory(const CustomItemKey& selectedKey,
                                         const std::optional<CustomItemKey>& /*previousKey*/)
{
    DestroyItems();
    _preview->Reset();
    _preview->ShowGameFrameOf(selectedKey);
    // After a failed load there is nothing to list.
    Forget(InstantiateItems(selectedKey, _settings, _items.value(selectedKey)));
    SimulateClickSelectedItem(selectedKey);
}

Task<> MyItemSelectPanel::InstantiateItems(CustomItemKey key, domain::PlayerCustomSettingsPtr settings,
                                           std::vector<CustomizeItemPtr> items)
{
    // OnSetToMyItem compares with this to tell whether a set item belongs to the cells on show.
    _shownKey = key;
    std::vector<Task<>> binds;
    binds.reserve(items.size());
    for (const CustomizeItemPtr& item : items) {
        std::shared_ptr<CustomizeItem> cell;
        // Just the background family can get the cell that reports updates, and there just for the
        // player's own image.
        if (_family.PreviewsPictures && IsOwnBackground(item)) {
            auto own = MakeViewModel<UploadableCutomizeItem>();
            own->OnUpdateItem = Callback(this, &MyItemSelectPanel::OnUpdateItem);
            cell = std::move(own);
        } else {
            cell = MakeViewModel<CustomizeItem>();
        }
        cell->Previews = _preview->Loads();
        binds.push_back(cell->Bind(settings, item));
        if (!_family.PreviewsPictures) {
            cell->OnVideoPreview = Callback(_preview.get(), &CustomizePreview::ShowVideo);
        }
        cell->OnImagePreview = Callback(_preview.get(), &CustomizePreview::ShowPicture);
        cell->OnFocus = Callback(this, &MyItemSelectPanel::OnFocusItem);
        cell->OnSet = Callback(this, &MyItemSelectPanel::OnSetToMyItem);
        _itemComponents.push_back(std::move(cell));
    }
    // The view gets the cells before their binds have finished; a caller that needs them bound
    // awaits this task.
    emit cellsChanged();
    co_await WhenAll(std::move(binds));
}

void MyItemSelectPanel::SimulateClickSelectedItem(const CustomItemKey& key)
{
    const CustomizeItemPtr inUse = _settings->Find(key);
    // When the item in use is not in the list, no cell is clicked; there is no fallback to the
    // first one, as the shop has.
    for (const auto& cell : _itemComponents) {
        if (cell->HasSameItem(inUse)) {
            cell->InvokeClick();
        }
    }
}

void MyItemSelectPanel::DestroyItems()
{
    // The layout lets go of the cells before they go.
    const auto cells = std::exchange(_itemComponents, {});
    emit cellsChanged();
    for (const auto& cell : cells) {
        cell->Dispose();
    }
}

void MyItemSelectPanel::OnFocusItem(const CustomizeItemPtr& focused)
{
    for (const auto& cell : _itemComponents) {
        cell->ChangeFocus(focused);
    }
}

void MyItemSelectPanel::OnSetToMyItem(const CustomizeItemPtr& setItem,
                                      const domain::PlayerCustomSettingsPtr& /*newSettings*/)
{
    // A set can finish after the tab has changed: with AwardHatTrick on show, an item set for
    // AwardTon80 touches neither the cells nor the tabs.
    if (setItem->Key() != _shownKey) {
        return;
    }
    for (const auto& cell : _itemComponents) {
        cell->SetToMyItem(setItem);
    }
    Forget(_toggles->Bind(setItem));
}

void MyItemSelectPanel::OnUpdateItem(const CustomizeItemPtr& item)
{
    const auto found = _items.find(item->Key());
    // A slot whose list was not loaded has nothing to replace.
    if (found == _items.end()) {
        return;
    }
    const auto own = std::ranges::find_if(*found, IsOwnBackground);
    // Just the first own background of the slot is replaced, in place, so the list keeps its order
    // and the next visit to the tab builds its cell from the new item.
    if (own != found->end()) {
        *own = item;
    }
}

void MyItemSelectPanel::Close()
{
    DestroyItems();
    // This also drops a preview still loading, which could otherwise land after the panel has gone
    // back.
    _preview->Reset();
    Forget(Panels().BackAsync(Transitions::SlideDown, false));
}

// The family.

PanelMyAwardItemSelect::PanelMyAwardItemSelect()
    : MyItemSelectPanel({
          .Category = CustomCategory::AwardMovie,
          .Keys = {CustomItemKey::AwardTon80, CustomItemKey::Award3InTheBlack, CustomItemKey::Award3InTheBed,
                   CustomItemKey::AwardHatTrick, CustomItemKey::AwardWhiteHorse, CustomItemKey::AwardHighTon,
                   CustomItemKey::AwardLowTon},
      })
{}

// `Keys` sets which lists are loaded; a tab for a slot missing here would list nothing.
PanelMySoundItemSelect::PanelMySoundItemSelect()
    : MyItemSelectPanel({
          .Category = CustomCategory::SoundEffect,
          .Keys = {CustomItemKey::SoundSBull, CustomItemKey::SoundDBull, CustomItemKey::SoundNormalHit,
                   CustomItemKey::SoundCRHit, CustomItemKey::SoundPlayerChange},
      })
{}

PanelMyHitEffectItemSelect::PanelMyHitEffectItemSelect()
    : MyItemSelectPanel({
          .Category = CustomCategory::HitEffect,
          .Keys = {CustomItemKey::HitT20, CustomItemKey::HitDBull, CustomItemKey::HitSBull},
      })
{}

// `PreviewsPictures` also leaves the cells without a video callback.
PanelMyBackgroundItemSelect::PanelMyBackgroundItemSelect()
    : MyItemSelectPanel({
          .Category = CustomCategory::GameBackground,
          .Keys = {CustomItemKey::GameBackground01, CustomItemKey::GameBackgroundCr,
                   CustomItemKey::GameBackgroundPractice},
          .PreviewsPictures = true,
      })
{}

} // namespace kemu::ui
