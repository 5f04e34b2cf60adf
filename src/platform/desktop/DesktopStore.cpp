#include "platform/BuildSettings.h"
#include "platform/desktop/LocalStore.h"

namespace kemu {

namespace {

/// A desktop has no platform store. That is no failure to report at each start, so this one just
/// never becomes available.
class NoStore final : public IStore
{
public:
    Task<> StartOnlineServicesAsync(QString /*environmentName*/) override { return CompletedTask(); }
    void Initialize(const QStringList& /*productIds*/, IStoreListener& /*listener*/) override {}
    std::vector<StoreProduct> Products() const override { return {}; }
    void InitiatePurchase(const QString& /*productId*/) override {}
    void ConfirmPendingPurchase(const StorePurchase& /*purchase*/) override {}
};

} // namespace

std::shared_ptr<IStore> IStore::CreateDefault()
{
    if (BuildSettings::Current().UseLocalStore)
        return std::make_shared<LocalStore>();
    return std::make_shared<NoStore>();
}

} // namespace kemu
