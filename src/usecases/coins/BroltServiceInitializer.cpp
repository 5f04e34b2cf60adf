#include "usecases/coins/BroltServiceInitializer.h"

#include "application/Errors.h"
#include "platform/ProcessState.h"
#include "usecases/coins/IAPService.h"
#include "usecases/coins/PurchaseKemuCoinUseCase.h"

namespace kemu::usecases {

Task<> BroltServiceInitializer::StartAsync()
{
    try {
        co_await Service<IStore>::Get().StartOnlineServicesAsync(BroltServiceEnvironmentName);
        PurchaseKemuCoinUseCase::ListenToStore();
        co_await IAPService::Instance().Initialize();
    } catch (const application::BroltServiceInitializationError&) {
        throw;
    } catch (...) {
        throw application::BroltServiceInitializationError(std::current_exception());
    }
}

} // namespace kemu::usecases
