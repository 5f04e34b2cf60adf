/*
 * Turns store deliveries into coins. A single `Deliveries` object per process takes both handlers
 * of `IAPService`. A delivery that matches the waiting order goes to that call; others become
 * leftovers, credited without a caller at once, at sign-in or before the next purchase. Both ways
 * lead through `Credit`, which has the server verify the receipt before the local user gets the
 * coins.
 */
#include "usecases/coins/PurchaseKemuCoinUseCase.h"

#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "application/SessionEvents.h"
#include "application/UseCaseCache.h"
#include "foundation/logging/Log.h"
#include "platform/Checked.h"
#include "requests/shop/ReceiptRequests.h"
#include "storage/PpUserSessionRepository.h"
#include "usecases/coins/IAPService.h"

#include <QScopeGuard>

#include <set>

namespace kemu::usecases {

namespace {

using namespace application;

// The defaults serve leftovers, which have no caller to supply a request, a session or a token:
// `Credit(purchase, {})` uses them.
struct Verification
{
    PurchaseKemuCoinUseCase::CreateVerifyRequest CreateRequest =
        PurchaseKemuCoinUseCase::CreatePlayStoreRequest;
    SessionRepositoryPtr Repository = storage::PpUserSessionRepository::Create();
    std::stop_token Token;
};

// Finds the pack by its name, the reverse of `FindProductId`.
int CoinsOf(const QString& productId)
{
    for (const domain::KemuCoinShopItem pack : domain::AllKemuCoinShopItems) {
        if (NameOf(pack) == productId)
            return CoinNum(pack);
    }
    throw NotSupported(u"%1 is no coin pack."_s.arg(productId));
}

/// Sees every delivery through to its coins, whether or not a call is waiting for it.
class Deliveries
{
public:
    Deliveries()
    {
        // Both handlers hold `this`, so the object has to stay where it was built for as long as
        // the store may call.
        IAPService::Instance().OnPurchased = [this](const StorePurchase& purchase) { Receive(purchase); };
        IAPService::Instance().OnFailedPurchase = [this](const std::exception_ptr& error) {
            if (_order)
                _order->Delivery.TrySetException(error);
        };
    }

    // Refusals come first: a store that is not ready, then an order under way. Neither touches the
    // running order.
    Task<> Buy(domain::KemuCoinShopItem item, Verification verification)
    {
        const QString productId = IAPService::Instance().FindProductId(item);
        if (_order)
            throw PendingPurchaseExist();
        CreditLeftovers();

        // The order must exist before the store is asked, or a prompt delivery would be taken for
        // a leftover.
        _order = Order{.ProductId = productId};
        // Clears the order however the call ends. As it runs only after `Credit`, a second
        // purchase is refused until the first is settled.
        const auto finish = qScopeGuard([this] { _order.reset(); });
        IAPService::Instance().PurchaseItem(item);
        const StorePurchase purchase = co_await _order->Delivery.GetTask();
        co_await Credit(purchase, std::move(verification));
    }

private:
    /// The call that is under way.
    struct Order
    {
        QString ProductId;
        CompletionSource<StorePurchase> Delivery;
    };

    void Receive(const StorePurchase& purchase)
    {
        // One that comes again is being credited, waits for another try, or is settled.
        if (!_received.insert(purchase.TransactionId).second)
            return;
        // The result can be set only once. With an order for one pack waiting, a delivery of
        // another pack, or a second one of the same pack, falls through to the leftovers.
        if (_order && _order->ProductId == purchase.ProductId && _order->Delivery.TrySetResult(purchase))
            return;
        KeepForLater(purchase);
        CreditLeftovers();
    }

    void KeepForLater(const StorePurchase& purchase)
    {
        // Without a receipt the server has nothing to verify, so another try would be pointless.
        if (purchase.Receipt)
            _leftovers.push_back(purchase);
    }

    void CreditLeftovers()
    {
        const bool isSignedIn = UseCaseCache::Instance().LoginUseCase != nullptr;
        // Leaves the list as it is; the sign-in event calls this again.
        if (!isSignedIn)
            return;
        // Nobody is waiting for these, so a failure is a line in the log and no message.
        for (const StorePurchase& purchase : std::exchange(_leftovers, {}))
            Forget(FailureOf(Credit(purchase, {})));
    }

    // Takes its arguments by value, because they must last through the wait and the leftovers loop
    // does not stay for it.
    Task<> Credit(StorePurchase purchase, Verification verification)
    {
        try {
            // Noted before the wait, to be compared with whoever is signed in afterwards.
            const int buyer = ApplicationMemoryCache::LoginUser()->UserId;
            auto request = verification.CreateRequest(Require(purchase.Receipt));
            co_await IAPService::VerifyReceiptAsync(purchase, request, verification.Repository,
                                                    verification.Token);
            // Asked for again: a recovery may have signed in anew, and so may somebody else.
            if (const auto user = ApplicationMemoryCache::LoginUser(); user->UserId == buyer)
                user->BuyKemuCoin(CoinsOf(purchase.ProductId));
        } catch (const DuplicatePayment&) {
            // `VerifyReceiptAsync` has confirmed this one already, so it is not kept, and no coins
            // are added locally.
            Log::e(u"Duplicate payment."_s);
            throw DuplicatePayment();
        } catch (...) {
            const std::exception_ptr failure = std::current_exception();
            // The receipt is cut out of the message before it reaches the log.
            Log::e(u"Add KemuCoin failed. "_s +
                   ExceptionMessage(failure).remove(purchase.Receipt.value_or(QString())));
            // Has to be kept here: `_received` already holds the transaction, so a repeated
            // delivery would be ignored.
            KeepForLater(purchase);
            throw PurchasedButFailedAddKemuCoin(failure);
        }
    }

    std::optional<Order> _order;
    std::set<QString> _received;
    std::vector<StorePurchase> _leftovers;
    // Declared last, so the leftovers exist before a sign-in can ask for them.
    Subscription _signedIn = SessionEvents::Instance().SignedIn.Subscribe([this] { CreditLeftovers(); });
};

} // namespace

// Reads the user's id at the time of the call, so somebody must be signed in.
RequestPtr<int> PurchaseKemuCoinUseCase::CreatePlayStoreRequest(const QString& receipt)
{
    return std::make_shared<requests::VerifyReceiptAndConfirmPurchaseKemuCoinAtPlayStore>(
        ApplicationMemoryCache::LoginUser()->UserId, receipt);
}

Task<> PurchaseKemuCoinUseCase::PurchaseItemAsync(domain::KemuCoinShopItem item,
                                                  CreateVerifyRequest createVerifyRequest,
                                                  SessionRepositoryPtr repository, std::stop_token token)
{
    return ProcessWide<Deliveries>().Buy(
        item, {std::move(createVerifyRequest), std::move(repository), std::move(token)});
}

void PurchaseKemuCoinUseCase::ListenToStore()
{
    // Reaching for the instance is enough, as its constructor sets the handlers;
    // `PurchaseItemAsync` uses the same one.
    ProcessWide<Deliveries>();
}

} // namespace kemu::usecases
