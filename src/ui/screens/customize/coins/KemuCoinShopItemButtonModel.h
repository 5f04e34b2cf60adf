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

    /// A store that is not ready is reported to the log handler. The button then shows the number of coins
    /// and no price, and can still be tapped.
    explicit KemuCoinShopItemButtonModel(domain::KemuCoinShopItem shopItemType);

    OnClickDelegate OnClick;

    Q_INVOKABLE void Click();

private:
    domain::KemuCoinShopItem _shopItemType;
};

} // namespace kemu::ui
