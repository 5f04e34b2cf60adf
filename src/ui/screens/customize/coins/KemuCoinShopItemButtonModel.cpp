/*
 * Holds the texts of one coin pack, first a coin count and "--", then the store's own after
 * `ReadStore`, and passes a click on with the pack's type.
 */
#include "ui/screens/customize/coins/KemuCoinShopItemButtonModel.h"

#include "platform/Text.h"
#include "ui/components/Notify.h"
#include "usecases/coins/IAPService.h"

namespace kemu::ui {

KemuCoinShopItemButtonModel::KemuCoinShopItemButtonModel(domain::KemuCoinShopItem shopItemType)
    : _itemName(QString::number(domain::CoinNum(shopItemType)))
    , _itemPrice(u"--"_s)
    , _shopItemType(shopItemType)
{}

// The title is set before the price is asked for, so a failing price lookup leaves the new title
// in place.
void KemuCoinShopItemButtonModel::ReadStore()
{
    const auto& store = usecases::IAPService::Instance();
    // Stores append the app's name to the title of each product.
    SetItemName(store.GetLocalizedItemName(_shopItemType).remove(u"(KemuPlayer)"_s));
    SetItemPrice(store.GetLocalizedPriceString(_shopItemType));
}

void KemuCoinShopItemButtonModel::Click()
{
    Notify(OnClick, _shopItemType);
}

} // namespace kemu::ui
