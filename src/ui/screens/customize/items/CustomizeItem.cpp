/*
 * Runs an owned item's cell. Bind shows the item and subscribes to the settings, whose change
 * event then moves the marks through SetToMyItem; the selected and focus flags meet in ShowMarks,
 * which derives what is visible. A tap takes a ticket from the shared Previews, so the latest tap
 * among the host's cells wins. Loads and the set share one stop token, which Dispose and the
 * destructor stop for good.
 */
#include "ui/screens/customize/items/CustomizeItem.h"

#include "application/ApplicationMemoryCache.h"
#include "storage/PpUserSessionRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/screens/customize/items/CustomizePictures.h"
#include "usecases/customize/APIPlayerCustomizeSettingRepository.h"
#include "usecases/customize/CustomizeUseCase.h"

namespace kemu::ui {

CustomizeItem::~CustomizeItem()
{
    _lifetime.request_stop();
}

Task<> CustomizeItem::Bind(domain::PlayerCustomSettingsPtr settings, domain::CustomizeItemPtr item)
{
    _item = item;
    Follow(settings);
    // Compares the items by value, not by pointer. The marks go on before the load below, so they
    // show while the thumbnail is still on its way.
    if (*item == *settings->Find(item->Key())) {
        ChangeSelected(true);
        ChangeFocus(true);
    }
    ShowThumbnail(co_await LoadThumbnail(item));
    SetTappable(true);
}

void CustomizeItem::SetFrame(QSizeF frame)
{
    if (!_shown.Set(frame)) {
        return;
    }
    emit frameChanged();
    // An asset's picture is shared and stays whole, and a cell without a picture has nothing to
    // refit; a frame that arrives before the first load ends is still used by ShowThumbnail.
    if (CustomizePictures::IsThumbnailDownloaded(_item) && HasThumbnail()) {
        _shown.Refit(
            _thumbnail, [this] { Forget(ReloadThumbnail()); },
            [this](QImage fitted) { SetThumbnail(std::move(fitted)); });
    }
}

Task<> CustomizeItem::ReloadThumbnail()
{
    const auto reload = _thumbnailReload.Begin();
    QImage thumbnail = co_await LoadThumbnail(_item);
    // Stale when a newer reload has begun, or when ShowThumbnail has meanwhile put up another
    // picture and cancelled this one.
    if (reload.IsLatest()) {
        ShowThumbnail(std::move(thumbnail));
    }
}

void CustomizeItem::Follow(const domain::PlayerCustomSettingsPtr& settings)
{
    _settings = settings;
    _settingsChanged = settings->OnChangeCustomizeItem.Subscribe(
        [this](const domain::CustomItemKey& key, const domain::CustomizeItemPtr& item) {
            // The event covers all slots, so a change to another slot must not touch this cell's
            // marks.
            if (_item && _item->Key() == key) {
                SetToMyItem(item);
            }
        });
}

bool CustomizeItem::HasSameItem(const domain::CustomizeItemPtr& item) const
{
    return _item && item && *_item == *item;
}

void CustomizeItem::SetToMyItem(const domain::CustomizeItemPtr& item)
{
    const bool same = HasSameItem(item);
    ChangeSelected(same);
    ChangeFocus(same);
}

void CustomizeItem::ChangeSelected(bool isSelected)
{
    _isSelected = isSelected;
    ShowMarks();
}

void CustomizeItem::ChangeFocus(bool hasFocus)
{
    _hasFocus = hasFocus;
    ShowMarks();
}

void CustomizeItem::ShowMarks()
{
    SetSelectedShown(_isSelected);
    // The selected mark hides the focus mark, but not the border: in use and focused gives
    // selected plus border, focused alone gives focus mark plus border.
    SetFocusedShown(_hasFocus && !_isSelected);
    SetBorderShown(_hasFocus);
}

void CustomizeItem::Dispose()
{
    _lifetime.request_stop();
    _settingsChanged.Reset();
}

void CustomizeItem::Tap()
{
    if (Tappable()) {
        Forget(TapAction());
    }
}

Task<> CustomizeItem::Preview()
{
    // Taken before the wait, so a tap on another cell during the load makes this ticket stale.
    const LatestLoad::Ticket ticket = Previews->Begin();
    co_await ShowPreview(_item, Target(), ticket, Lifetime());
    // A later tap has the focus.
    if (ticket.IsLatest() && OnFocus) {
        OnFocus(_item);
    }
}

Task<> CustomizeItem::SetAsync()
{
    const PanelUtility::LoadingScope loading;
    const auto session = storage::PpUserSessionRepository::Create();
    try {
        _settings = co_await usecases::CustomizeUseCase::SetCustomItemToMyItem(
            _settings, _item, std::make_shared<usecases::APIPlayerCustomizeSettingRepository>(session),
            Lifetime());
    } catch (const OperationCanceled&) {
        // A cancelled set leaves `_settings` as they were and does not reach `OnSet`; other
        // failures pass on to the caller.
        Console::Write(LogType::Log, u"Set item canceled."_s);
        co_return;
    }
    if (OnSet) {
        OnSet(_item, _settings);
    }
}

} // namespace kemu::ui
