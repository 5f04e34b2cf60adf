/*
 * Runs a shop item's cell, from showing its thumbnail and price to buying it. Three flags,
 * purchased, focused and busy, feed ShowMarks, which derives the marks and whether the buy button
 * works. Buy sets busy first; a free item is then bought directly, a priced one through a dialog
 * whose answers lead to PositiveAction or Release. Thumbnail loads, previews and the purchase
 * share one stop token.
 */
#include "ui/screens/customize/items/CustomizeShopItem.h"

#include "application/ApplicationMemoryCache.h"
#include "domain/Exceptions.h"
#include "foundation/localization/LocalizeKey.h"
#include "requests/customize/PurchaseCustomizeItem.h"
#include "storage/PpUserSessionRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/params/PanelNames.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/customize/items/CustomizePictures.h"
#include "usecases/customize/CustomizeUseCase.h"

namespace kemu::ui {

void CustomizeShopItem::Bind(domain::PlayerCustomSettingsPtr settings, domain::CustomizeItemPtr item)
{
    _settings = std::move(settings);
    _item = std::move(item);
    SetIsNew(_item->IsNew());
    SetIsFree(_item->IsFree());
    SetPriceValue(u"%1G"_s.arg(_item->Price()));
    if (_item->Purchased()) {
        ChangePurchased(true);
    }
    // Before the load: a focus that the host gives meanwhile stays.
    ChangeFocused(false);
    Forget(LoadThumbnail());
}

Task<> CustomizeShopItem::LoadThumbnail()
{
    // The first load and the reloads from SetFrame share this counter, so a reload begun later
    // keeps an older picture from covering its own.
    const auto load = _thumbnailLoad.Begin();
    QImage thumbnail =
        co_await CustomizePictures::LoadThumbnail(_item, _lifetime.get_token(), _shown.Pixels());
    if (load.IsLatest()) {
        ShowThumbnail(std::move(thumbnail));
    }
    // Outside the check on purpose of order: a superseded load makes the cell tappable too, while
    // a cancelled one throws before it gets here.
    SetTappable(true);
}

void CustomizeShopItem::SetFrame(QSizeF frame)
{
    if (!_shown.Set(frame)) {
        return;
    }
    emit frameChanged();
    if (CustomizePictures::IsThumbnailDownloaded(_item) && HasThumbnail()) {
        // Refit is given two ways to a fitting picture: load it again, or take the fitted one
        // handed to the second callback.
        _shown.Refit(
            _thumbnail, [this] { Forget(LoadThumbnail()); },
            [this](QImage fitted) { SetThumbnail(std::move(fitted)); });
    }
}

void CustomizeShopItem::ChangeFocused(bool focused)
{
    _isFocused = focused;
    ShowMarks();
}

void CustomizeShopItem::ChangePurchased(bool purchased)
{
    _isPurchased = purchased;
    ShowMarks();
}

void CustomizeShopItem::SetBusy(bool busy)
{
    _isBusy = busy;
    ShowMarks();
}

void CustomizeShopItem::Release()
{
    SetBusy(false);
}

void CustomizeShopItem::ShowMarks()
{
    SetPurchasedShown(_isPurchased);
    SetFocusedShown(_isFocused && !_isPurchased);
    SetBorderShown(_isFocused);
    // Buying needs both flags off. Busy alone blocks the button without showing the purchased
    // mark; once purchased, the end of busy does not bring the button back.
    SetCanBuy(!_isPurchased && !_isBusy);
}

void CustomizeShopItem::Tap()
{
    if (Tappable()) {
        InvokeClick();
    }
}

Task<> CustomizeShopItem::Preview()
{
    const LatestLoad::Ticket ticket = Previews->Begin();
    co_await ShowPreview(_item, {OnImagePreview, OnVideoPreview}, ticket, _lifetime.get_token());
    if (ticket.IsLatest() && OnFocus) {
        OnFocus(_item);
    }
}

Task<> CustomizeShopItem::OnClickPurchase()
{
    // SetBusy below turns `CanBuy` off, so a second press during the dialog or the purchase ends
    // here.
    if (!CanBuy()) {
        co_return;
    }
    SetBusy(true);
    if (!_item->IsFree()) {
        const QString message =
            LocalizedString::Format(Table::Message, LocalizeKey::Message::ConfirmPurchase, _item->Price());
        // This branch leaves busy on when it returns; PositiveAction clears it after buying,
        // Release on cancel.
        co_await PanelUtility::OpenSelectMessageModal(
            message, {Table::Label, LocalizeKey::Label::Buy}, {Table::Label, LocalizeKey::Label::Cancel},
            Callback(this, &CustomizeShopItem::PositiveAction), Callback(this, &CustomizeShopItem::Release));
        co_return;
    }
    // The guard clears busy on failure as well, so a failed purchase can be tried again.
    const auto unbusy = qScopeGuard([this] { SetBusy(false); });
    const PanelUtility::LoadingScope loading;
    co_await PurchaseItem();
}

Task<> CustomizeShopItem::PositiveAction()
{
    const auto unbusy = qScopeGuard([this] { SetBusy(false); });
    const PanelUtility::LoadingScope loading;
    co_await PurchaseItem();
}

Task<> CustomizeShopItem::PurchaseItem()
{
    const auto session = storage::PpUserSessionRepository::Create();
    const int playerId = application::ApplicationMemoryCache::CurrentPlayer()->ID;
    // C++ forbids `co_await` inside a catch handler, so the handler sets a flag and the dialog is
    // opened after it.
    bool tooFewCoins = false;
    try {
        co_await usecases::CustomizeUseCase(session).PurchaseItem(
            _item, std::make_shared<requests::PurchaseCustomizeItem>(playerId, _item), _lifetime.get_token());
        // Set while the callers still hold busy, so the buy button does not come back between the
        // purchase and the mark.
        ChangePurchased(true);
    } catch (const domain::HaveNotEnoughKemuCoin&) {
        tooFewCoins = true;
    }
    if (tooFewCoins) {
        co_await PanelUtility::OpenSelectMessageModal(
            LocalizedString::Get(Table::Message, LocalizeKey::Message::DontHaveEnoughCoins),
            {Table::Label, LocalizeKey::Label::OpenShop}, {Table::Label, LocalizeKey::Label::Cancel}, [] {
                // Captures nothing from the cell, so it still works if the cell is gone by the
                // time the player answers.
                Forget(Panels().OpenAsync(PanelNames::KemuCoinShop, Transitions::SlideUp, {},
                                          PanelOpenOption::Additive));
            });
    }
}

} // namespace kemu::ui
