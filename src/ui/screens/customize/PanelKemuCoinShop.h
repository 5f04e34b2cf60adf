#pragma once

#include "domain/account/KemuCoin.h"
#include "platform/Task.h"
#include "ui/components/params/PanelNames.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/screens/customize/coins/KemuCoinShopItemButtonModel.h"

namespace kemu::ui {

/// The coin packs of the platform store. A purchase ends once the server has credited its coins.
class PanelKemuCoinShop : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList products READ Products NOTIFY productsChanged FINAL)
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)
    /// The store's start failed in this run, so no retry can find the prices.
    KEMU_PROPERTY(bool, storeCannotStart, StoreCannotStart)

public:
    static constexpr auto PanelName = PanelNames::KemuCoinShop;

    QVariantList Products() const;
    /// The packs show once the store has given all their titles and prices.
    LoadStatus* Load() const { return _load.get(); }

    /// Reads the store's titles and prices again; a store that is not ready fails with
    /// `NotReadyForPurchasing`. A store whose start failed is not read: it stays unavailable for the run.
    Q_INVOKABLE void Reload();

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
    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
};

} // namespace kemu::ui
