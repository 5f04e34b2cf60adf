/*
 * Tests buying coins across the local store, the app and the server, with the stress on never
 * losing or doubling a paid pack. A purchase goes from the store to the server for verification
 * and is confirmed to the store after that, so an unconfirmed purchase is what a later recovery
 * works from. The tests break this path at different points, then recover by signing in,
 * restarting or buying again. Amounts are compared with the balance at the start of each test,
 * both on the server and in the app.
 */
#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "platform/Background.h"
#include "platform/ProcessState.h"
#include "platform/desktop/LocalStore.h"
#include "support/requests/Receipts.h"
#include "support/requests/SignedIn.h"
#include "usecases/coins/BroltServiceInitializer.h"
#include "usecases/coins/IAPService.h"
#include "usecases/coins/PurchaseKemuCoinUseCase.h"

#include <QUuid>

namespace kemu::test {
namespace {

using namespace usecases;
using enum domain::KemuCoinShopItem;

// Names the operation that the tests count, hold, cut or let fail on the server.
const QString Verify = u"PurchaseKemuCoinAtPlayStore"_s;

class CoinPurchase : public SignedIn
{
protected:
    // The store has to be provided before the start, which looks it up as a service. Events are
    // processed afterwards so that work queued by the start is done before the first purchase.
    void StartStore()
    {
        store = std::make_shared<LocalStore>();
        Service<IStore>::Provide(store);
        Await(BroltServiceInitializer::StartAsync());
        ProcessEvents();
    }

    // Builds a new store object, which still delivers what was left unconfirmed before the
    // restart. Signing in comes last, once the store is running, as the credit needs an account.
    void RestartApp()
    {
        RestartProcess();
        StartStore();
        SignInAs(DemoAccount);
    }

    static Task<> Buy(domain::KemuCoinShopItem pack = KemuCoin55G)
    {
        return PurchaseKemuCoinUseCase::PurchaseItemAsync(pack,
                                                          PurchaseKemuCoinUseCase::CreatePlayStoreRequest,
                                                          storage::PpUserSessionRepository::Create());
    }

    // Gives "credited" when the purchase ends normally, otherwise the name of its exception, so
    // that tests can compare endings as text.
    static std::string Outcome(const Task<>& purchase)
    {
        const std::exception_ptr failure = AwaitSkippingWaits(FailureOf(purchase));
        return failure ? ExceptionName(failure).toStdString() : "credited";
    }

    /// The server receives every try of the verification and executes none of them.
    std::string OutcomeWhenNeverAnswered() const
    {
        // Earlier purchases in the same test have already been counted, so the tries are measured
        // from here.
        const int received = sandbox.CountReceived(Verify);
        sandbox.Hold(Verify, 3);
        const Task<> purchase = Buy();
        for (int attempt = 1; attempt <= 3; ++attempt) {
            // Each try must have arrived before the clock moves, so that the six seconds run out
            // on that try and lead to the next one.
            SkipWaitsUntil([&] { return sandbox.CountReceived(Verify) == received + attempt; });
            AdvanceClock(6s);
        }
        return Outcome(purchase);
    }

    /// A purchase that the store delivers without the app having asked for it. The server cannot read
    /// its receipt when that lacks its token.
    static StorePurchase Unasked(const QString& productId, bool withToken = true)
    {
        // A fresh token makes each delivery a purchase of its own. The last argument of
        // AndroidReceipt names the field to leave out, and an empty one leaves the receipt whole.
        const QString token = QUuid::createUuid().toString(QUuid::Id128);
        return {productId, token, AndroidReceipt(productId, token, withToken ? "" : "purchaseToken")};
    }

    /// Once things have settled, the server holds that many more coins and the store nothing.
    void ExpectCreditedExactly(int coins) const
    {
        ProcessEvents();
        // An empty store alone is not enough, since background work may still be running. The
        // balance is read only when both have come to rest.
        SkipWaitsUntil([this] { return store->Unconfirmed().empty() && !RealTimeWork::IsPending(); });
        EXPECT_EQ(sandbox.Control(u"account"_s, {{"email", DemoAccount.Email}})["coin_balance"],
                  before + coins);
        // Every receipt the server got is checked, so a purchase token from a failed try must not
        // show up in the console either.
        for (const Json& request : sandbox.Received(Verify))
            EXPECT_FALSE(ConsoleText().contains(
                request["variables"]["data"]["receipt"]["purchaseToken"].get<QString>()));
    }

    // Goes through the cache because a restart signs in anew, after which the fixture's user is no
    // longer the one being credited.
    int LocalGain() const { return application::ApplicationMemoryCache::LoginUser()->KemuCoin - before; }

    const int before = user->KemuCoin;
    std::shared_ptr<LocalStore> store;
};

TEST_F(CoinPurchase, APackIsCreditedAndCanBeBoughtAgain)
{
    StartStore();
    EXPECT_EQ(IAPService::Instance().GetLocalizedPriceString(KemuCoin55G), u"$4.99"_s);
    EXPECT_EQ(Outcome(Buy()), "credited");
    EXPECT_EQ(Outcome(Buy()), "credited");
    EXPECT_EQ(LocalGain(), 110);
    ExpectCreditedExactly(110);

    // The pack counts, not the server's figure; this answer stands in for the server's.
    sandbox.AnswerData(Verify, {{"google_purchase_kemu_coin", {{"noOfCoinPurchased", 1}}}});
    // The answer claims 1 coin, but the pack of 55 is added: 110 + 55 = 165.
    EXPECT_EQ(Outcome(Buy()), "credited");
    EXPECT_EQ(LocalGain(), 165);
}

TEST_F(CoinPurchase, WithoutAStoreNothingCanBeBought)
{
    // This store never answers.
    Forget(BroltServiceInitializer::StartAsync());
    ProcessEvents();
    EXPECT_EQ(Outcome(Buy()), "NotReadyForPurchasing");
    // A start that is still pending and one that failed both refuse a purchase with the same
    // error. Only HasFailed tells them apart.
    EXPECT_FALSE(BroltServiceInitializer::HasFailed()) << "Still starting.";

    RestartProcess();
    store = std::make_shared<LocalStore>();
    store->FailInitialization(u"no account"_s);
    Service<IStore>::Provide(store);
    const std::exception_ptr refusal = Await(FailureOf(BroltServiceInitializer::StartAsync()));
    EXPECT_EQ(ExceptionName(refusal), u"BroltServiceInitializationError"_s);
    EXPECT_EQ(ExceptionMessage(refusal), u"IAP Initialize failed cause no account."_s);
    EXPECT_THROW(IAPService::Instance().GetLocalizedItemName(KemuCoin10G),
                 application::NotReadyForPurchasing);
    EXPECT_TRUE(BroltServiceInitializer::HasFailed());
    EXPECT_EQ(Outcome(Buy()), "NotReadyForPurchasing");

    // Here the online services fail before the store gets its turn, so its product list stays
    // empty.
    RestartProcess();
    store = std::make_shared<LocalStore>();
    store->FailOnlineServices(u"offline"_s);
    Service<IStore>::Provide(store);
    EXPECT_THROW(Await(BroltServiceInitializer::StartAsync()), application::BroltServiceInitializationError);
    ProcessEvents();
    EXPECT_TRUE(store->Products().empty()) << "The store is never started.";
    EXPECT_EQ(Outcome(Buy()), "NotReadyForPurchasing");
    EXPECT_TRUE(BroltServiceInitializer::HasFailed());
}

TEST_F(CoinPurchase, TheStoresRefusalsCostNothing)
{
    using enum PurchaseFailureReason;
    StartStore();
    // Each refusal has its own error, and a declined payment ends as the general PurchaseFailed.
    // No verification follows, so neither side gains coins.
    for (const auto& [reason, error] : {std::pair{UserCancelled, "PurchaseCanceled"},
                                        {PurchasingUnavailable, "PurchasingUnavailable"},
                                        {ExistingPurchasePending, "PendingPurchaseExist"},
                                        {ProductUnavailable, "PurchaseItemUnavailable"},
                                        {PaymentDeclined, "PurchaseFailed"}}) {
        store->FailNextPurchase(reason);
        EXPECT_EQ(Outcome(Buy()), error);
    }
    ExpectCreditedExactly(0);
}

TEST_F(CoinPurchase, WhatTheServerMissedIsCreditedLater)
{
    const std::vector<std::pair<const char*, std::function<std::string()>>> faults{
        {"the connection breaks",
         [this] {
             // Verification is tried three times, so all three tries have to be cut for the
             // purchase to fail.
             sandbox.Cut(Verify, 3);
             return Outcome(Buy());
         }},
        {"the server never answers", [this] { return OutcomeWhenNeverAnswered(); }},
        {"the server fails",
         [this] {
             sandbox.Fail(Verify, u"RDBError"_s);
             return Outcome(Buy());
         }},
        {"the server refuses the payment",
         [this] {
             sandbox.Fail(Verify, u"KemuCoinPaymentError"_s);
             return Outcome(Buy());
         }},
    };
    // The coins are those gained per round by the time the recovery is done. Signing in or
    // restarting brings the missed 55, while a new purchase of 10 brings the missed 55 as well,
    // hence 65.
    const std::vector<std::pair<int, std::function<void()>>> recoveries{
        {55, [] { SignInAs(DemoAccount); }},
        {55, [this] { RestartApp(); }},
        {65, [] { EXPECT_EQ(Outcome(Buy(KemuCoin10G)), "credited"); }},
    };
    StartStore();
    // Runs all 12 pairs on one account with a running total: 55, 110 and 175 after the first
    // fault, and 700 after the fourth. A credit given twice in one round would upset that round's
    // check.
    for (int total = 0; const auto& [fault, fail] : faults) {
        for (const auto& [coins, recover] : recoveries) {
            SCOPED_TRACE(fault);
            EXPECT_EQ(fail(), "PurchasedButFailedAddKemuCoin");
            // The failed purchase stays unconfirmed in the store, which is what allows the
            // recovery to find it.
            EXPECT_EQ(store->Unconfirmed().size(), 1U);

            recover();
            ExpectCreditedExactly(total += coins);
            EXPECT_EQ(LocalGain(), total);
        }
    }
}

TEST_F(CoinPurchase, AnAnswerLostAfterTheCreditIsNotCreditedTwice)
{
    StartStore();
    sandbox.DropAnswer(Verify);
    // The server credits on the first try, but its answer is lost, so the repeated try is turned
    // down as a duplicate. The purchase still has to be confirmed, as the check below waits for an
    // empty store.
    EXPECT_EQ(Outcome(Buy()), "DuplicatePayment");
    ExpectCreditedExactly(55);
}

TEST_F(CoinPurchase, AnAppThatEndsBeforeConfirmingLosesNothing)
{
    StartStore();
    // The app ends once before the server executes the verification and once after. Both rounds
    // must add exactly 55, giving totals of 55 and 110.
    for (int bought = 1; const bool serverHadCredited : {false, true}) {
        const int received = sandbox.CountReceived(Verify);
        sandbox.Control(u"hold"_s, {{"operation", Verify}, {"afterExecuting", serverHadCredited}});
        Forget(Buy());
        // The restart must not come before the server has the request, or the held case would not
        // be reached.
        WaitUntil([&] { return sandbox.CountReceived(Verify) > received; });

        RestartApp();
        ExpectCreditedExactly(55 * bought++);
    }
}

TEST_F(CoinPurchase, ADeliveryThatComesTwiceOrLateSettlesNoOtherCall)
{
    StartStore();
    // Arrives first, while the call waits for a pack of another size, and fails: the call goes on waiting.
    store->Deliver(Unasked(u"KemuCoin10G"_s, false));
    const Task<> first = Buy();
    const StorePurchase delivered = store->Unconfirmed().at(0);
    store->Deliver(delivered);
    // The first call is still open at this point, so a second purchase is refused instead of being
    // mixed up with it.
    EXPECT_EQ(Outcome(Buy(KemuCoin10G)), "PendingPurchaseExist");
    EXPECT_EQ(Outcome(first), "credited");

    // This purchase has already been credited, so delivering it again must add nothing.
    store->Deliver(delivered);
    store->Deliver(Unasked(u"KemuCoin30G"_s));
    store->FailNextPurchase(PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(Outcome(Buy()), "PurchaseCanceled");
    // The total is 55 from the first call and 30 from the unasked pack. The pack with the
    // unreadable receipt, the repeated delivery and the cancelled call add nothing, and the 30 do
    // not turn the cancelled call into a success.
    ExpectCreditedExactly(85);
    EXPECT_EQ(LocalGain(), 85);
}

} // namespace
} // namespace kemu::test
