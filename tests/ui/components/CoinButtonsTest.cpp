/*
 * Tests the coin balance button and the shop's product button in real windows, against state that
 * the whole process shares: the signed-in user, the provided store and the purchase service. The
 * tests change that state directly and then read the texts on screen. Since reading a text does
 * not settle the window, a change of balance has to reach the label at once.
 */
#include "application/ApplicationMemoryCache.h"
#include "platform/ProcessState.h"
#include "support/ui/QmlWindow.h"
#include "ui/components/coins/KemuCoinShopItemButtonModel.h"
#include "usecases/coins/IAPService.h"

namespace kemu::test {
namespace {

using domain::KemuCoinShopItem;
using testing::ElementsAre;

domain::UserPtr SignInWith(int coins)
{
    auto user = std::make_shared<domain::User>(coins, u"US"_s, coins);
    application::ApplicationMemoryCache::SetLoginUser(user);
    return user;
}

TEST(KemuCoinButton, FollowsTheUserWhoWasSignedInWhenItWasLastShown)
{
    const auto first = SignInWith(10);
    QmlWindow window("import Kemu.Components\nItem { KemuCoinButton {} }");
    first->BuyKemuCoin(30);
    EXPECT_EQ(window.Text("kemuCoinText"), u"40"_s);

    window.Root().setVisible(false);
    const auto second = SignInWith(5);
    window.Root().setVisible(true);
    // The first user now holds 41 coins, yet the label must stay at 5: once shown again, the
    // button no longer follows the user it started with.
    first->BuyKemuCoin(1);
    EXPECT_EQ(window.Text("kemuCoinText"), u"5"_s);
    second->ConsumeKemuCoin(2);
    EXPECT_EQ(window.Text("kemuCoinText"), u"3"_s);
}

/// Titles its products as the phone stores do.
struct FakeStore final : IStore
{
    // Nothing is awaited here, so the store is ready as soon as it is asked.
    Task<> StartOnlineServicesAsync(QString /*environmentName*/) override { return CompletedTask(); }
    void Initialize(const QStringList& productIds, IStoreListener& listener) override
    {
        for (const auto& id : productIds) {
            Offered.push_back({id, u"30 coins (KemuPlayer)"_s, u"€2.99"_s});
        }
        // Called only once the products are filled in, and before Initialize returns, so the
        // listener can read them straight away.
        listener.OnInitialized();
    }
    std::vector<StoreProduct> Products() const override { return Offered; }
    void InitiatePurchase(const QString& /*productId*/) override {}
    void ConfirmPendingPurchase(const StorePurchase& /*purchase*/) override {}

    std::vector<StoreProduct> Offered;
};

TEST(KemuCoinShopItemButton, ShowsTheStoresTextsAndReportsItsProductEvenWithoutThem)
{
    // The round without a store has to come first, because nothing in the loop takes the store
    // away again.
    for (const bool isReady : {false, true}) {
        if (isReady) {
            Service<IStore>::Provide(std::make_shared<FakeStore>());
            usecases::IAPService::Instance().Initialize();
        }
        const ConsoleSpy console;
        const auto model = ui::MakeViewModel<ui::KemuCoinShopItemButtonModel>(KemuCoinShopItem::KemuCoin30G);
        std::vector<KemuCoinShopItem> clicks;
        model->OnClick = [&](KemuCoinShopItem item) { clicks.push_back(item); };
        // The window gets a plain pointer to the model, which is declared earlier so that it
        // outlives the window.
        QmlWindow window("import Kemu.Components\nKemuCoinShopItemButton { objectName: \"product\" }",
                         {{u"model"_s, QVariant::fromValue(model.get())}});
        window.Tap("product");

        // The bracketed part of the store's title is cut but the space before it stays, hence "30
        // coins " with a trailing space. Without the store, the amount and "--" stand in.
        EXPECT_EQ(window.Text("product"), isReady ? u"30 coins \n€2.99"_s : u"30\n--"_s);
        EXPECT_EQ(console.Text().contains(u"NotReadyForPurchasing"_s), !isReady);
        EXPECT_THAT(clicks, ElementsAre(KemuCoinShopItem::KemuCoin30G));
    }
}

} // namespace
} // namespace kemu::test
