#pragma once

#include "domain/account/KemuCoin.h"
#include "platform/Task.h"
#include "ui/components/params/PanelNames.h"
#include "ui/navigation/Panel.h"
#include "ui/screens/customize/coins/KemuCoinShopItemButtonModel.h"

namespace kemu::ui {

/// The coin packs of the platform store. A purchase ends once the server has credited its coins.
class PanelKemuCoinShop : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList products READ Products NOTIFY productsChanged FINAL)

public:
    static constexpr auto PanelName = PanelNames::KemuCoinShop;

    QVariantList Products() const;

    void OnClickShopItem(domain::KemuCoinShopItem item) { Forget(BuyKemuCoin(item)); }
    /// Leaves every failure to the log handler, which shows its message.
    Task<> BuyKemuCoin(domain::KemuCoinShopItem item);

    Q_INVOKABLE static void Close();

signals:
    void productsChanged();

protected:
    /// The store's titles and prices are read once, when the shop is first shown.
    void OnFirstShown() override;

private:
    std::vector<std::shared_ptr<KemuCoinShopItemButtonModel>> _products;
};

} // namespace kemu::ui
