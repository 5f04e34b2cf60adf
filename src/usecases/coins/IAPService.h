#pragma once

#include "application/IApplicationSessionRepository.h"
#include "application/IRequest.h"
#include "domain/account/KemuCoin.h"
#include "platform/Store.h"

#include <functional>

namespace kemu::usecases {

/// The app's side of the platform store. Until the store has reported success, whatever needs a
/// product throws `NotReadyForPurchasing`.
class IAPService final : public IStoreListener
{
public:
    static IAPService& Instance();

    /// Starts the store with the settings' catalogue, again after a refusal. Ends when the store has
    /// answered; a refusal fails with `BroltServiceInitializationError`.
    Task<> Initialize();
    bool IsAvailable() const { return _isAvailable; }

    QString FindProductId(domain::KemuCoinShopItem item) const;
    StoreProduct FindProduct(domain::KemuCoinShopItem item) const;
    QString GetLocalizedItemName(domain::KemuCoinShopItem item) const
    {
        return FindProduct(item).LocalizedTitle;
    }
    QString GetLocalizedPriceString(domain::KemuCoinShopItem item) const
    {
        return FindProduct(item).LocalizedPriceString;
    }

    /// The outcome arrives at `OnPurchased` or `OnFailedPurchase`.
    void PurchaseItem(domain::KemuCoinShopItem item) const;

    /// Has the server credit the purchase. It is confirmed to the store only once the server has
    /// it: after a success, or before `DuplicatePayment` is passed on.
    static Task<> VerifyReceiptAsync(StorePurchase purchase, application::RequestPtr<int> request,
                                     application::SessionRepositoryPtr repository, std::stop_token token);
    static void ConfirmPurchase(const StorePurchase& purchase);

    std::function<void(const StorePurchase&)> OnPurchased;
    std::function<void(const std::exception_ptr&)> OnFailedPurchase;

private:
    void OnInitialized() override;
    void OnInitializeFailed(const std::optional<QString>& message) override;
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const QString& productId, PurchaseFailureReason reason) override;

    bool _isAvailable = false;
    CompletionSource<> _answer;
};

} // namespace kemu::usecases
