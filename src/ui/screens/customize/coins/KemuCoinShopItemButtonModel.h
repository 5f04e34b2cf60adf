#pragma once

#include "domain/account/KemuCoin.h"
#include "ui/navigation/viewmodel/ViewModel.h"

namespace kemu::ui {

/// One product of the coin shop, for a `KemuCoinShopItemButton`.
class KemuCoinShopItemButtonModel : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(QString, itemName, ItemName)
    KEMU_PROPERTY(QString, itemPrice, ItemPrice)

public:
    using OnClickDelegate = std::function<void(domain::KemuCoinShopItem)>;

    /// Named by its number of coins, without a price, until it has read the store.
    explicit KemuCoinShopItemButtonModel(domain::KemuCoinShopItem shopItemType);

    OnClickDelegate OnClick;

    /// Takes the store's title and price; a store that is not ready throws `NotReadyForPurchasing`.
    void ReadStore();

    Q_INVOKABLE void Click();

private:
    domain::KemuCoinShopItem _shopItemType;
};

} // namespace kemu::ui
