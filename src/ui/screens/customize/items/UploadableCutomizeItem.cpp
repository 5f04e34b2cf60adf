/*
 * Runs the cell of a background that the player can supply. Bind tells an own background, which
 * may have no picture yet, from other items, and sets the chosen state that the set and change
 * buttons depend on. Picking a picture leads through cropping and upload to a new `_item`, which
 * is bound again before the host hears of it. Taps use the same shared tickets as the base class.
 */
#include "ui/screens/customize/items/UploadableCutomizeItem.h"

#include "application/Errors.h"
#include "domain/customize/BackgroundItems.h"
#include "foundation/StringExtensions.h"
#include "storage/PpUserSessionRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/pictures/ImageCropper.h"
#include "ui/components/pictures/PicturePicker.h"
#include "ui/screens/customize/items/CustomizePictures.h"
#include "usecases/customize/APIMyCustomizeItemRepository.h"
#include "usecases/customize/CustomizeUseCase.h"

namespace kemu::ui {
namespace {

constexpr int MaximumPictureSize = 1024;

} // namespace

Task<> UploadableCutomizeItem::Bind(domain::PlayerCustomSettingsPtr settings, domain::CustomizeItemPtr item)
{
    _item = item;
    Follow(settings);
    if (*item == *settings->Find(item->Key())) {
        ChangeSelected(true);
        ChangeFocus(true);
    }
    if (const auto own = std::dynamic_pointer_cast<domain::OriginalBackgroundImageCustomizeItem>(item)) {
        const bool chosen = !own->NoChoices();
        SetChosen(chosen);
        SetCanSet(chosen);
        // A null picture makes ShowThumbnail turn `HasThumbnail` off, so a background not yet
        // chosen shows the placeholder and, with `CanSet` off, cannot be set.
        ShowThumbnail(chosen ? own->Thumbnail() : QImage());
    } else {
        ShowThumbnail(co_await LoadThumbnail(item));
        SetChosen(true);
    }
    SetTappable(true);
}

void UploadableCutomizeItem::ChangeFocus(bool hasFocus)
{
    CustomizeItem::ChangeFocus(hasFocus);
    // Needs both: a focused cell with nothing chosen gets the base class's marks but no change
    // button. `Chosen` is read at the time of this call.
    SetChangeButtonShown(hasFocus && Chosen());
}

Task<> UploadableCutomizeItem::TapAction()
{
    const LatestLoad::Ticket ticket = Previews->Begin();
    // Held apart from `_item`, which an upload can replace during the load below, so that
    // `OnFocus` reports the item that was tapped.
    const domain::CustomizeItemPtr item = _item;
    if (const auto own = std::dynamic_pointer_cast<domain::OriginalBackgroundImageCustomizeItem>(item)) {
        // No ticket check is needed: nothing has been awaited since it was taken.
        if (OnImagePreview) {
            OnImagePreview(own->Preview());
        }
    } else if (StringExtensions::IsUrlFormat(item->PreviewPath())) {
        QImage preview =
            co_await CustomizePictures::LoadOrPlaceholder(item->PreviewPath(), item->ToString(), Lifetime());
        if (ticket.IsLatest() && OnImagePreview) {
            OnImagePreview(std::move(preview));
        }
    }
    if (ticket.IsLatest() && OnFocus) {
        OnFocus(item);
    }
}

Task<> UploadableCutomizeItem::SelectImageAsync()
{
    // Without a picture from the picker, nothing changes.
    if (const std::optional<QImage> picture =
            co_await PicturePicker::Show(u"CustomizeImage"_s, MaximumPictureSize)) {
        co_await OnClickSelectImage(*picture);
    }
}

Task<> UploadableCutomizeItem::OnClickSelectImage(QImage picture)
{
    const PanelUtility::LoadingScope loading;
    try {
        const ImageCropper::GameBackground cropped =
            co_await ImageCropper::CropAsGameBackground(std::move(picture));
        if (auto own = std::dynamic_pointer_cast<domain::OriginalBackgroundImageCustomizeItem>(_item)) {
            const auto session = storage::PpUserSessionRepository::Create();
            // `own` is a second pointer to the item, so moving it leaves `_item` intact; if the
            // upload throws, the assignment does not happen and the cell keeps its old item.
            _item = co_await usecases::CustomizeUseCase::UploadOriginalBackground(
                std::move(own), cropped.Thumbnail, cropped.Preview, cropped.Background,
                std::make_shared<usecases::APIMyCustomizeItemRepository>(session), Lifetime());
        }
        ShowThumbnail(cropped.Thumbnail);
        if (OnImagePreview) {
            OnImagePreview(cropped.Preview);
        }
        // Binding again follows the slot with the new item's key, compares the new item with the
        // one in use and refreshes the chosen state; `OnUpdateItem` comes after, when the cell
        // already shows the result.
        co_await Bind(_settings, _item);
        if (OnUpdateItem) {
            OnUpdateItem(_item);
        }
    } catch (const application::UploadBackgroundFailed&) {
        // A failed upload goes on to the caller. Anything else, a cancellation or a failed crop
        // included, ends below as a warning line.
        throw;
    } catch (...) {
        Console::Write(LogType::Warning,
                       u"Pick icon failed or canceled. "_s + ExceptionMessage(std::current_exception()));
    }
}

} // namespace kemu::ui
