/*
 * Brings up the online services, the purchase listener and the store, in that order, and keeps a
 * process-wide note if a step fails.
 */
#include "usecases/coins/BroltServiceInitializer.h"

#include "application/Errors.h"
#include "platform/ProcessState.h"
#include "usecases/coins/IAPService.h"
#include "usecases/coins/PurchaseKemuCoinUseCase.h"

namespace kemu::usecases {

namespace {

struct Start
{
    bool HasFailed = false;
};

} // namespace

Task<> BroltServiceInitializer::StartAsync()
{
    try {
        co_await Service<IStore>::Get().StartOnlineServicesAsync(BroltServiceEnvironmentName);
        // Must come before the store starts, as deliveries left from earlier runs would otherwise
        // find no handler.
        PurchaseKemuCoinUseCase::ListenToStore();
        co_await IAPService::Instance().Initialize();
    } catch (const application::BroltServiceInitializationError&) {
        // Already the promised error type, so it passes on as it is; other errors are wrapped
        // below.
        ProcessWide<Start>().HasFailed = true;
        throw;
    } catch (...) {
        ProcessWide<Start>().HasFailed = true;
        throw application::BroltServiceInitializationError(std::current_exception());
    }
}

bool BroltServiceInitializer::HasFailed()
{
    return ProcessWide<Start>().HasFailed;
}

} // namespace kemu::usecases
