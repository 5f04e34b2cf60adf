#include "Screenshots.h"
#include "platform/ProcessState.h"
#include "platform/desktop/LocalStore.h"
#include "usecases/coins/BroltServiceInitializer.h"

namespace kemu::test {
namespace {

const QString AwardList = u"GetAwardMovieItemsInStore"_s;
const QString History = u"GetKemuCoinPurchaseHistory"_s;

class Customize : public Screenshots
{
protected:
    Customize()
    {
        Service<IStore>::Provide(std::make_shared<LocalStore>());
        ArriveHome();
        SelectLanguage();
        Forget(usecases::BroltServiceInitializer::StartAsync());
        app.Settle();
    }

    /// From a menu, each category's screen with the data of its first slot.
    void ShootEachCategory()
    {
        for (const char* button : {"toBackgroundCustomizeButton", "toAwardCustomizeButton",
                                   "toSoundEffectCustomizeButton", "toHitEffectCustomizeButton"}) {
            app.Tap(button);
            Shoot();
            app.SwipeDown();
        }
    }
};

TEST_F(Customize, MyItems)
{
    app.Tap("toCustomizeButton");
    Shoot();
    // The background screen shows the own photo's cell empty: Alex has uploaded none.
    ShootEachCategory();
}

// The default item is always among the player's own, so a my-item screen is never empty.
TEST_F(Customize, MyItemsLoadingAndFailedButNeverEmpty)
{
    app.Tap("toCustomizeButton");
    WhileHeld(AwardList, [&] {
        app.Tap("toAwardCustomizeButton");
        app.WaitFor("PanelMyAwardItemSelect");
        // The tabs show their items before the lists are asked for.
        app.WaitFor("PanelLoadingModal");
        app.Advance(1s);
        ShootBeneath(u"PanelMyAwardItemSelect"_s, u"loading"_s);
    });
    app.SwipeDown();

    sandbox.Fail(AwardList, u"RDBError"_s);
    app.Tap("toAwardCustomizeButton");
    app.DismissMessage();
    Shoot(u"failed"_s);
}

// The longest name and the largest balance leave the least room beside the titles.
TEST_F(Customize, Shops)
{
    sandbox.Control(u"changePlayer"_s,
                    {{"id", DemoAccount.MainPlayer155}, {"player_name", std::string(16, 'W')}});
    sandbox.Control(u"changeAccount"_s, {{"email", DemoAccount.Email}, {"coin_balance", 9'999'999}});
    app.Tap("toItemShopButton");
    Shoot();
    ShootEachCategory();
}

TEST_F(Customize, ShopLoadingEmptyAndFailed)
{
    app.Tap("toItemShopButton");
    WhileHeld(AwardList, [&] {
        app.Tap("toAwardCustomizeButton");
        app.WaitFor("PanelAwardItemShop");
        app.Advance(1s);
        ShootBeneath(u"PanelAwardItemShop"_s, u"loading"_s);
    });

    for (int id = 501; id <= 506; ++id) {
        sandbox.Control(u"changeItem"_s, {{"id", id}, {"slots", Json::array()}});
    }
    app.Tap("toggle=HAT");
    Shoot(u"empty"_s);
    sandbox.Fail(AwardList, u"RDBError"_s);
    app.Tap("toggle=HTN");
    app.DismissMessage();
    Shoot(u"failed"_s);
}

// The coin shop asks the server nothing: its six packs are always there, and only a purchase waits.
TEST_F(Customize, CoinShopAndItsPurchaseButNeverEmpty)
{
    app.Tap("toItemShopButton");
    app.Tap("kemuCoinButton");
    Shoot();
    WhileHeld(u"PurchaseKemuCoinAtPlayStore"_s, [&] {
        app.Tap("product=110 KemuCoin");
        app.Advance(1s);
        ShootBeneath(u"PanelKemuCoinShop"_s, u"loading"_s);
    });
    app.DismissMessage();
}

TEST_F(Customize, CoinHistory)
{
    app.Tap("toItemShopButton");
    app.Tap("toPurchaseHistoryButton");
    Shoot();
}

TEST_F(Customize, CoinHistoryLoadingEmptyAndFailed)
{
    app.Tap("toItemShopButton");
    WhileHeld(History, [&] {
        app.Tap("toPurchaseHistoryButton");
        app.Advance(1s);
        ShootBeneath(u"PanelKemuCoinTransitionHistory"_s, u"loading"_s);
    });
    app.SwipeDown();

    sandbox.Fail(History, u"RDBError"_s);
    app.Tap("toPurchaseHistoryButton");
    app.DismissMessage();
    Shoot(u"failed"_s);
    app.SwipeDown();

    sandbox.AnswerData(History, {{"kemucoin_purchase_history",
                                  {{"totalCount", 0},
                                   {"pageInfo", {{"endCursor", nullptr}, {"hasNextPage", false}}},
                                   {"edges", Json::array()}}}});
    app.Tap("toPurchaseHistoryButton");
    Shoot(u"empty"_s);
}

/// Before the store has started, the packs cannot read their titles and prices: the failed notice stands in
/// their place.
class CustomizeWithoutStore : public Screenshots
{
protected:
    CustomizeWithoutStore()
    {
        Service<IStore>::Provide(std::make_shared<LocalStore>());
        ArriveHome();
        SelectLanguage();
    }
};

TEST_F(CustomizeWithoutStore, CoinShopFailed)
{
    app.Tap("toItemShopButton");
    app.Tap("kemuCoinButton");
    app.DismissMessage();
    Shoot(u"failed"_s);
}

// A store that could not start stays unavailable for the run: its notice offers no retry.
TEST_F(CustomizeWithoutStore, CoinShopOfAStoreThatCannotStart)
{
    const auto store = std::make_shared<LocalStore>();
    store->FailInitialization(u"no account"_s);
    Service<IStore>::Provide(store);
    Forget(usecases::BroltServiceInitializer::StartAsync());
    app.DismissMessage();
    app.Tap("toItemShopButton");
    app.Tap("kemuCoinButton");
    Shoot(u"cannotStart"_s);
}

} // namespace
} // namespace kemu::test
