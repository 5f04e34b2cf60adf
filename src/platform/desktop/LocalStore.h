#pragma once

#include "platform/Store.h"

#include <functional>

namespace kemu {

/// A store for development. It charges nothing, and otherwise behaves like a real one: a purchase is
/// kept in the data folder, and delivered again at each start, until it is confirmed.
class LocalStore final : public IStore, public std::enable_shared_from_this<LocalStore>
{
public:
    LocalStore();

    Task<> StartOnlineServicesAsync(QString environmentName) override;
    void Initialize(const QStringList& productIds, IStoreListener& listener) override;
    std::vector<StoreProduct> Products() const override { return _products; }
    void InitiatePurchase(const QString& productId) override;
    void ConfirmPendingPurchase(const StorePurchase& purchase) override;

    const std::vector<StorePurchase>& Unconfirmed() const { return _unconfirmed; }

    // What can go wrong with a real store, on demand.
    void FailOnlineServices(const QString& message) { _onlineServicesFailure = message; }
    void FailInitialization(const QString& message) { _initializationFailure = message; }
    void FailNextPurchase(PurchaseFailureReason reason) { _nextFailure = reason; }
    void Deliver(const StorePurchase& purchase);

private:
    std::optional<PurchaseFailureReason> TakeFailure(const QString& productId);
    void Tell(std::function<void(IStoreListener&)> news);
    void Save() const;

    IStoreListener* _listener = nullptr;
    std::vector<StoreProduct> _products;
    std::vector<StorePurchase> _unconfirmed;
    std::optional<QString> _onlineServicesFailure;
    std::optional<QString> _initializationFailure;
    std::optional<PurchaseFailureReason> _nextFailure;
};

} // namespace kemu
