/*
 * Stands between the app and the platform store. Requests go out through `Initialize` and
 * `PurchaseItem`, and the store answers later through the listener methods, which complete the
 * pending start or call the two purchase handlers. A delivered purchase stays pending with the
 * store until `ConfirmPurchase` is called for it.
 */
#include "usecases/coins/IAPService.h"

#include "application/Errors.h"
#include "application/RequestUseCase.h"
#include "foundation/logging/Log.h"
#include "platform/BuildSettings.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <algorithm>

namespace kemu::usecases {

namespace {

using namespace application;

// Returns a copy, since the list searched is a local one. Empty when the store does not offer the
// id.
std::optional<StoreProduct> ProductOnOffer(const QString& id)
{
    const std::vector<StoreProduct> products = Service<IStore>::Get().Products();
    const auto product = std::ranges::find(products, id, &StoreProduct::Id);
    return product == products.end() ? std::nullopt : std::optional(*product);
}

SystemError NotInCatalogue(domain::KemuCoinShopItem item)
{
    return SystemError(u"PurchaseItem:%1 is not found in catalog."_s.arg(NameOf(item)));
}

// Reasons without an error of their own end as `PurchaseFailed`.
std::exception_ptr ErrorFor(PurchaseFailureReason reason)
{
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
        return std::make_exception_ptr(PurchasingUnavailable());
    case PurchaseFailureReason::ExistingPurchasePending:
        return std::make_exception_ptr(PendingPurchaseExist());
    case PurchaseFailureReason::ProductUnavailable:
        return std::make_exception_ptr(PurchaseItemUnavailable());
    case PurchaseFailureReason::UserCancelled:
        return std::make_exception_ptr(PurchaseCanceled());
    default:
        return std::make_exception_ptr(PurchaseFailed());
    }
}

} // namespace

IAPService& IAPService::Instance()
{
    return ProcessWide<IAPService>();
}

Task<> IAPService::Initialize()
{
    // A completion source can be completed only once, so each start needs a new one. It is in
    // place before the store is called, in case the store answers within that call.
    _answer = {};
    const Task<> answer = _answer.GetTask();
    Service<IStore>::Get().Initialize(BuildSettings::Current().StoreCatalogue, *this);
    return answer;
}

// The product id is the item's name. Availability is checked first, so before the store is up even
// an unknown item gives `NotReadyForPurchasing`.
QString IAPService::FindProductId(domain::KemuCoinShopItem item) const
{
    if (!_isAvailable) {
        Log::w(u"IAP service not available yet."_s);
        throw NotReadyForPurchasing();
    }
    if (std::ranges::count(domain::AllKemuCoinShopItems, item) == 0)
        throw NotInCatalogue(item);
    return NameOf(item);
}

StoreProduct IAPService::FindProduct(domain::KemuCoinShopItem item) const
{
    const QString id = FindProductId(item);
    if (const auto product = ProductOnOffer(id))
        return *product;
    Log::w(u"Product %1 not found"_s.arg(id));
    // A known item that the store does not list counts as not ready here, with the catalogue error
    // as its cause. `PurchaseItem` throws the catalogue error itself.
    throw NotReadyForPurchasing(std::make_exception_ptr(NotInCatalogue(item)));
}

void IAPService::PurchaseItem(domain::KemuCoinShopItem item) const
{
    const QString id = FindProductId(item);
    if (!ProductOnOffer(id))
        throw NotInCatalogue(item);
    Service<IStore>::Get().InitiatePurchase(id);
}

Task<> IAPService::VerifyReceiptAsync(StorePurchase purchase, RequestPtr<int> request,
                                      SessionRepositoryPtr repository, std::stop_token token)
{
    // Confirm last: an unconfirmed purchase is delivered again, a confirmed one never.
    try {
        co_await SimpleFetchUseCase(repository).FetchAsync(request, token);
    } catch (const DuplicatePayment&) {
        // The server already has this purchase, so it is confirmed to stop further deliveries, and
        // the caller still learns of the duplicate. Other errors skip both confirmations and leave
        // the purchase pending.
        ConfirmPurchase(purchase);
        throw;
    }
    ConfirmPurchase(purchase);
}

void IAPService::ConfirmPurchase(const StorePurchase& purchase)
{
    Service<IStore>::Get().ConfirmPendingPurchase(purchase);
}

void IAPService::OnInitialized()
{
    // Set before the answer completes, so that whoever waits for the start finds the products
    // usable.
    _isAvailable = true;
    _answer.TrySetResult();
}

void IAPService::OnInitializeFailed(const std::optional<QString>& message)
{
    _answer.TrySetException(std::make_exception_ptr(BroltServiceInitializationError(
        message ? u"IAP Initialize failed cause %1."_s.arg(*message) : u"IAP Initialize failed."_s)));
}

PurchaseProcessingResult IAPService::ProcessPurchase(const StorePurchase& purchase)
{
    if (!purchase.Receipt)
        Log::w(u"Store receipt is not returned."_s);
    if (OnPurchased)
        OnPurchased(purchase);
    // `Pending` keeps the purchase with the store until the server has it. Without a receipt there
    // is nothing to verify, so the store may close it at once. The handler is called in both
    // cases.
    return purchase.Receipt ? PurchaseProcessingResult::Pending : PurchaseProcessingResult::Complete;
}

void IAPService::OnPurchaseFailed(const QString& /*productId*/, PurchaseFailureReason reason)
{
    if (OnFailedPurchase)
        OnFailedPurchase(ErrorFor(reason));
}

} // namespace kemu::usecases
