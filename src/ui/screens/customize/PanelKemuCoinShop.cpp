/*
 * Builds one button model for each of six coin packs, fills them from the store and runs a
 * purchase when one is clicked. `OnFirstShown` creates the models and makes the first read through
 * `Reload`, which can be called again for a retry. A click comes back through the model's
 * `OnClick` and ends in `BuyKemuCoin`.
 */
#include "ui/screens/customize/PanelKemuCoinShop.h"

#include "foundation/localization/LocalizeKey.h"
#include "platform/Console.h"
#include "storage/PpUserSessionRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "usecases/coins/BroltServiceInitializer.h"
#include "usecases/coins/PurchaseKemuCoinUseCase.h"

namespace kemu::ui {

using domain::KemuCoinShopItem;

void PanelKemuCoinShop::OnFirstShown()
{
    for (const KemuCoinShopItem item :
         {KemuCoinShopItem::KemuCoin10G, KemuCoinShopItem::KemuCoin30G, KemuCoinShopItem::KemuCoin55G,
          KemuCoinShopItem::KemuCoin110G, KemuCoinShopItem::KemuCoin230G, KemuCoinShopItem::KemuCoin350G}) {
        auto product = MakeViewModel<KemuCoinShopItemButtonModel>(item);
        product->OnClick = Callback(this, &PanelKemuCoinShop::OnClickShopItem);
        _products.push_back(std::move(product));
    }
    // Announced before the store is read, so the packs are already listed, with "--" for a price,
    // if the read fails.
    emit productsChanged();
    ReportingFailures([this] { Reload(); });
}

void PanelKemuCoinShop::Reload()
{
    SetStoreCannotStart(usecases::BroltServiceInitializer::HasFailed());
    // A failed start is shown by the status alone, without an exception, and no product is read.
    if (StoreCannotStart()) {
        _load->Fail();
        return;
    }
    try {
        for (const auto& product : _products) {
            product->ReadStore();
        }
    } catch (...) {
        // The first product that throws ends the loop. Products before it keep their new texts,
        // but the status fails for the whole list, and the rethrow lets the caller report the
        // error.
        _load->Fail();
        throw;
    }
    _load->Show(false);
}

QVariantList PanelKemuCoinShop::Products() const
{
    QVariantList products;
    for (const auto& product : _products) {
        products.append(QVariant::fromValue<QObject*>(product.get()));
    }
    return products;
}

Task<> PanelKemuCoinShop::BuyKemuCoin(KemuCoinShopItem item)
{
    {
        const PanelUtility::LoadingScope loading;
        co_await usecases::PurchaseKemuCoinUseCase::PurchaseItemAsync(
            item, usecases::PurchaseKemuCoinUseCase::CreatePlayStoreRequest,
            storage::PpUserSessionRepository::Create());
    }
    // Reached only when the purchase did not throw, and after the block has ended the loading
    // scope.
    Forget(PanelUtility::OpenMessageModal({Table::Message, LocalizeKey::Message::Purchased},
                                          {Table::Label, LocalizeKey::Label::OK}));
}

void PanelKemuCoinShop::Close()
{
    Forget(Panels().BackAsync(Transitions::SlideDown, false));
}

} // namespace kemu::ui
