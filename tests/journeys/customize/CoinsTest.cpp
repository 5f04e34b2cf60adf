#include "platform/ProcessState.h"
#include "platform/desktop/LocalStore.h"
#include "support/app/Journey.h"
#include "usecases/coins/BroltServiceInitializer.h"

namespace kemu::test {
namespace {

const QString Verify = u"PurchaseKemuCoinAtPlayStore"_s;

class Coins : public Journey
{
protected:
    /// At the coin shop, with a store that charges nothing.
    void ArriveAtCoinShop(const SandboxAccount& account = DemoAccount)
    {
        Service<IStore>::Provide(localStore);
        ArriveHome(account);
        Forget(usecases::BroltServiceInitializer::StartAsync());
        app.Settle();
        app.Tap("toItemShopButton");
        app.Tap("kemuCoinButton");
    }

    QString Balance() { return app.Text("PanelItemShopMenu/kemuCoinText"); }

    std::shared_ptr<LocalStore> localStore = std::make_shared<LocalStore>();
};

TEST_F(Coins, ACancelledSheetAndADuplicateBuyNothing)
{
    ArriveAtCoinShop();
    localStore->FailNextPurchase(PurchaseFailureReason::UserCancelled);
    app.Tap("product=10 KemuCoin");
    EXPECT_EQ(app.DismissMessage(), u"The purchase was canceled."_s);
    EXPECT_EQ(sandbox.CountReceived(Verify), 0);

    sandbox.Fail(Verify, u"DuplicateKemuCoinPayment"_s);
    app.Tap("product=10 KemuCoin");
    EXPECT_EQ(app.DismissMessage(), u"This purchase has already been processed."_s);
    EXPECT_EQ(Balance(), u"1200"_s);
    EXPECT_EQ(app.FrontPanel(), u"PanelKemuCoinShop"_s);
}

TEST_F(Coins, AFailedVerificationIsCreditedOnceAtTheNextPurchase)
{
    ArriveAtCoinShop();
    sandbox.Fail(Verify, u"RDBError"_s);
    app.Tap("product=30 KemuCoin");
    app.DismissMessage();
    EXPECT_EQ(Balance(), u"1200"_s);

    app.Tap("product=10 KemuCoin");
    EXPECT_EQ(app.DismissMessage(), u"Purchase complete."_s);
    EXPECT_EQ(Balance(), u"1240"_s) << "Both packs, each once.";

    app.SwipeDown();
    app.Tap("toPurchaseHistoryButton");
    EXPECT_EQ(app.Texts("purchase[0]").value(1), u"10"_s);
    EXPECT_EQ(app.Texts("purchase[1]").value(1), u"30"_s);
    EXPECT_NE(app.Texts("purchase[2]").value(1), u"30"_s);
}

} // namespace
} // namespace kemu::test
