#include "usecases/coins/BroltServiceInitializer.h"

#include "application/Errors.h"
#include "platform/ProcessState.h"
#include "usecases/coins/IAPService.h"
#include "usecases/coins/PurchaseKemuCoinUseCase.h"

#include <optional>

namespace kemu::usecases {

namespace {

struct Starts
{
    /// The start under way, or the last one.
    std::optional<Task<>> Latest;
    bool HasOnlineServices = false;
};

Task<> StartOnceAsync()
{
    try {
        if (!ProcessWide<Starts>().HasOnlineServices) {
            co_await Service<IStore>::Get().StartOnlineServicesAsync(
                BroltServiceInitializer::BroltServiceEnvironmentName);
            ProcessWide<Starts>().HasOnlineServices = true;
        }
        PurchaseKemuCoinUseCase::ListenToStore();
        co_await IAPService::Instance().Initialize();
    } catch (const application::BroltServiceInitializationError&) {
        throw;
    } catch (...) {
        throw application::BroltServiceInitializationError(std::current_exception());
    }
}

} // namespace

Task<> BroltServiceInitializer::StartAsync()
{
    std::optional<Task<>>& latest = ProcessWide<Starts>().Latest;
    if (!latest || HasFailed()) {
        latest = StartOnceAsync();
    }
    const Task<> start = *latest;
    co_await start;
}

bool BroltServiceInitializer::HasFailed()
{
    const std::optional<Task<>>& latest = ProcessWide<Starts>().Latest;
    return latest && latest->IsDone() && !IAPService::Instance().IsAvailable();
}

} // namespace kemu::usecases
