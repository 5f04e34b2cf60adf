#pragma once

#include "platform/Task.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace kemu {

struct StoreProduct
{
    QString Id;
    QString LocalizedTitle;
    QString LocalizedPriceString;
};

/// A product that has been paid for.
struct StorePurchase
{
    QString ProductId;
    /// The same each time this purchase is delivered.
    QString TransactionId;
    /// A secret: whoever holds it can have it credited.
    std::optional<QString> Receipt;
};

enum class PurchaseFailureReason
{
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

enum class PurchaseProcessingResult
{
    Complete,
    /// The store delivers the purchase again at each start until it is confirmed.
    Pending,
};

/// Called on the main thread, never from inside a call to the store. What it throws is logged.
class IStoreListener
{
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::optional<QString>& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const QString& productId, PurchaseFailureReason reason) = 0;
};

/// The platform's in-app purchases, for consumable products.
class IStore
{
public:
    virtual ~IStore() = default;

    /// Starts the online services that the store depends on.
    virtual Task<> StartOnlineServicesAsync(QString environmentName) = 0;
    /// The listener has to outlive the store's use.
    virtual void Initialize(const QStringList& productIds, IStoreListener& listener) = 0;

    virtual std::vector<StoreProduct> Products() const = 0;
    virtual void InitiatePurchase(const QString& productId) = 0;
    virtual void ConfirmPendingPurchase(const StorePurchase& purchase) = 0;

    /// The local store when the settings ask for it; otherwise one that never becomes available.
    static std::shared_ptr<IStore> CreateDefault();
};

} // namespace kemu
