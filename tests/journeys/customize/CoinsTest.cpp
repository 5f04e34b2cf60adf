/*
 * Buys coins through the app with a local store that charges nothing, and checks messages,
 * balances and the requests that reach the service. A purchase passes through two stages, the
 * store's sheet and then the service's verification, and the tests make either of them fail. The
 * store must be provided before its initializer runs; most tests start the initializer themselves,
 * while the last leaves it to the app's launch. Balances are read from the header of the shop
 * beneath, so they show whether a purchase got through to the rest of the app.
 */
#include "foundation/localization/LocalizeKey.h"
#include "foundation/localization/LocalizedString.h"
#include "platform/BuildSettings.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/ProcessState.h"
#include "platform/desktop/LocalStore.h"
#include "storage/preferences/InMemoryNewsRepository.h"
#include "support/app/Journey.h"
#include "usecases/coins/BroltServiceInitializer.h"

#include <limits>

namespace kemu::test {
namespace {

const QString Verify = u"PurchaseKemuCoinAtPlayStore"_s;

class Coins : public Journey
{
protected:
    /// At the coin shop, with a store that charges nothing.
    void ArriveAtCoinShop(const SandboxAccount& account = DemoAccount)
    {
        // Comes before the initializer below, which needs a store to work on.
        Service<IStore>::Provide(localStore);
        ArriveHome(account);
        // Started without keeping its result; the Settle that follows gives it time to finish
        // before the shop opens.
        Forget(usecases::BroltServiceInitializer::StartAsync());
        app.Settle();
        app.Tap("toItemShopButton");
        app.Tap("kemuCoinButton");
    }

    // Reads the item shop's header, which can be read while the coin shop lies in front of it.
    QString Balance() { return app.Text("PanelItemShopMenu/kemuCoinText"); }

    // Shared with the service, so a test can set the outcome of the next purchase on the very
    // store the app uses.
    std::shared_ptr<LocalStore> localStore = std::make_shared<LocalStore>();
};

TEST_F(Coins, ACancelledSheetAndADuplicateBuyNothing)
{
    ArriveAtCoinShop();
    localStore->FailNextPurchase(PurchaseFailureReason::UserCancelled);
    app.Tap("product=10 KemuCoin");
    EXPECT_EQ(app.DismissMessage(), u"The purchase was\u00A0canceled."_s);
    // A cancelled sheet ends in the store, so nothing is sent for verification.
    EXPECT_EQ(sandbox.CountReceived(Verify), 0);

    sandbox.Fail(Verify, u"DuplicateKemuCoinPayment"_s);
    app.Tap("product=10 KemuCoin");
    EXPECT_EQ(app.DismissMessage(), u"This purchase has already been processed."_s);
    // The service refused the payment as a duplicate, so the balance stays at its starting 1200.
    EXPECT_EQ(Balance(), u"1200"_s);
    EXPECT_EQ(app.FrontPanel(), u"PanelKemuCoinShop"_s);
}

TEST_F(Coins, AFailedVerificationIsCreditedOnceAtTheNextPurchase)
{
    ArriveAtCoinShop();
    // The store's part succeeds and the service's fails, which leaves a purchase paid for but not
    // credited.
    sandbox.Fail(Verify, u"RDBError"_s);
    app.Tap("product=30 KemuCoin");
    app.DismissMessage();
    EXPECT_EQ(Balance(), u"1200"_s);

    app.Tap("product=10 KemuCoin");
    EXPECT_EQ(app.DismissMessage(), u"Purchase complete."_s);
    // 1200 + 30 + 10: the purchase left over is verified along with the new one.
    EXPECT_EQ(Balance(), u"1240"_s) << "Both packs, each once.";

    app.SwipeDown();
    app.Tap("toPurchaseHistoryButton");
    EXPECT_EQ(app.Texts("purchase[0]").value(1), u"10"_s);
    EXPECT_EQ(app.Texts("purchase[1]").value(1), u"30"_s);
    // A second credit of the first pack would show up here as another 30.
    EXPECT_NE(app.Texts("purchase[2]").value(1), u"30"_s);
}

TEST_F(Coins, TooFewCoinsLeadToTheCoinShopAndBackToThePurchase)
{
    // Set before signing in, so the app starts out with an empty balance.
    sandbox.Control(u"changeAccount"_s, {{"email", RivalAccount.Email.toStdString()}, {"coin_balance", 0}});
    Service<IStore>::Provide(localStore);
    ArriveHome(RivalAccount);
    Forget(usecases::BroltServiceInitializer::StartAsync());
    app.Settle();
    app.Tap("toItemShopButton");
    EXPECT_EQ(Balance(), u"0"_s);
    app.Tap("toSoundEffectCustomizeButton");
    app.Tap("buttonBuy=100G");
    // Confirms the purchase; the next tap on the same button accepts the way to the coin shop.
    app.Tap("positiveButton");
    EXPECT_EQ(sandbox.CountReceived(u"PurchaseStoreItem"_s), 0) << "Too few coins ask the server nothing.";
    app.Tap("positiveButton");
    EXPECT_EQ(app.FrontPanel(), u"PanelKemuCoinShop"_s);

    app.Tap("product=110 KemuCoin");
    EXPECT_EQ(app.DismissMessage(), u"Purchase complete."_s);
    EXPECT_EQ(app.Text("PanelSoundItemShop/kemuCoinText"), u"110"_s) << "The header follows.";
    // Closes the coin shop, which uncovers the sound shop where the purchase began.
    app.SwipeDown();
    app.Tap("buttonBuy=100G");
    app.Tap("positiveButton");
    EXPECT_EQ(sandbox.CountReceived(u"PurchaseStoreItem"_s), 1);
    // 110 coins bought less the 100 spent.
    EXPECT_EQ(app.Text("PanelSoundItemShop/kemuCoinText"), u"10"_s);
    // An item that is owned no longer offers its price button.
    EXPECT_EQ(app.Count("buttonBuy=100G"), 0);
}

TEST_F(Coins, AShopOpenedBeforeTheStoreIsReadySaysSoUntilARetryFindsThePrices)
{
    Service<IStore>::Provide(localStore);
    // The initializer is deliberately not started yet, so the shop opens on a store without
    // prices.
    ArriveHome();
    app.Tap("toItemShopButton");
    app.Tap("kemuCoinButton");
    const QString notReady = LocalizedString::Get(Table::Error, LocalizeKey::Error::PurchasingNotReady);
    EXPECT_EQ(app.DismissMessage(), notReady);
    EXPECT_TRUE(app.IsShown("productsLoad/failedState"));
    EXPECT_EQ(app.Count("product"), 0) << "No pack without its price.";

    app.Tap("buttonRetry");
    // A retry alone does not start the store, so it fails with the same message until the
    // initializer has run.
    EXPECT_EQ(app.DismissMessage(), notReady);
    EXPECT_TRUE(app.IsShown("productsLoad/failedState"));

    Forget(usecases::BroltServiceInitializer::StartAsync());
    app.Settle();
    app.Tap("buttonRetry");
    EXPECT_FALSE(app.IsShown("productsLoad/failedState"));
    EXPECT_EQ(app.Count("product"), 6);
    EXPECT_EQ(app.Text("product=110 KemuCoin/itemPrice"), u"$9.99"_s);
    app.Tap("product=10 KemuCoin");
    EXPECT_EQ(app.DismissMessage(), u"Purchase complete."_s);
}

TEST_F(Coins, AStoreThatCannotStartSaysSoAtLaunchAndInTheShopWithoutARetry)
{
    // The local store cannot read the purchases that it keeps.
    BuildSettings::Current().UseLocalStore = true;
    // Written before the restart, because the launch is what reads it.
    Files::Write(DataFolder::Root() + "/local-store.json"_L1, R"([{"productId": "KemuCoin10G"}])");
    SignInAs(DemoAccount);
    storage::InMemoryNewsRepository::RememberIfNew({std::numeric_limits<int>::max()});
    app.Restart();
    const QString cannotStart =
        LocalizedString::Get(Table::Error, LocalizeKey::Error::BroltServiceInitializationError);
    // The launch itself starts the store here, so the message comes without the shop being opened.
    EXPECT_EQ(app.DismissMessage(), cannotStart);

    app.WaitFor("PanelDashBoard");
    app.Tap("toItemShopButton");
    app.Tap("kemuCoinButton");
    // Unlike a store that is not ready yet, one that failed to start opens the shop without a
    // message.
    EXPECT_FALSE(app.IsShown("PanelMessageModal")) << "Not that it will be ready in a moment.";
    EXPECT_TRUE(app.Texts("productsLoad/failedState").contains(cannotStart));
    // Without a retry button the player is not sent round a load that would fail again.
    EXPECT_FALSE(app.IsShown("productsLoad/failedState/buttonRetry"));
    EXPECT_EQ(app.Count("product"), 0);
}

} // namespace
} // namespace kemu::test
