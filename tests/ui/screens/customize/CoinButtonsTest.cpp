/*
 * Tests the button that shows the user's coins and the button that sells them, both as real QML
 * items that are tapped and read. The first must follow the right user and open the shop panel,
 * for which a fixture builds a small panel stage. The second takes its texts from a store service,
 * so its test runs once before that service is ready and once after.
 */
#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "platform/ProcessState.h"
#include "support/platform/Folders.h"
#include "support/requests/SignedIn.h"
#include "support/ui/QmlWindow.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/PanelStage.h"
#include "ui/navigation/PanelTable.h"
#include "ui/screens/customize/coins/KemuCoinShopItemButtonModel.h"
#include "usecases/coins/IAPService.h"

namespace kemu::test {
namespace {

using domain::KemuCoinShopItem;
using testing::ElementsAre;

domain::UserPtr SignInWith(int coins)
{
    // The number goes in as the first and the last argument, so users made with different coins
    // also differ in the first.
    auto user = std::make_shared<domain::User>(coins, u"US"_s, coins);
    application::ApplicationMemoryCache::SetLoginUser(user);
    return user;
}

TEST(KemuCoinButton, FollowsTheUserWhoWasSignedInWhenItWasLastShown)
{
    const auto first = SignInWith(10);
    QmlWindow window("import Kemu.Screens.Customize\nItem { KemuCoinButton {} }");
    first->BuyKemuCoin(30);
    EXPECT_EQ(window.Text("kemuCoinText"), u"40"_s);

    // The button changes user when it is shown again, so the second sign-in falls between hiding
    // and showing. After that a purchase by the first user must leave the 5 alone, while spending
    // 2 of the second user's coins gives 3.
    window.Root().setVisible(false);
    const auto second = SignInWith(5);
    window.Root().setVisible(true);
    first->BuyKemuCoin(1);
    EXPECT_EQ(window.Text("kemuCoinText"), u"5"_s);
    second->ConsumeKemuCoin(2);
    EXPECT_EQ(window.Text("kemuCoinText"), u"3"_s);
}

/// The coin button beside a stage of panels that show nothing of their own.
class Openers : public SignedIn
{
protected:
    Openers()
    {
        std::vector<ui::PanelCategory> categories;
        ui::PanelTable table(categories, u"Kemu.Test"_s);
        for (const QString& name : {u"PanelRankSelect"_s, u"PanelKemuCoinShop"_s}) {
            // The layout type is the panel's name plus "Layout", registered in the module the
            // table is given. It has to exist before the panel is opened.
            qmlRegisterType(QUrl::fromLocalFile(SourcePath(u"tests/ui/components/RecorderLayout.qml"_s)),
                            "Kemu.Test", 1, 0, qPrintable(name + u"Layout"_s));
            table.Add(name, false,
                      {name, u"Kemu.Test"_s, ui::PanelLayer::Screen, ui::MakeViewModel<ui::Panel>});
        }
        panels = ui::PanelManager::Create(static_cast<ui::PanelStage&>(window.Item("stage")), categories);
    }

    // A destructor's body runs before the members are destroyed, so the manager shuts down while
    // the window and its stage still exist.
    ~Openers() override { panels->Shutdown(); }

    QmlWindow window{R"(
        import Kemu.Screens.Customize
        Item {
            KemuCoinButton {}
            PanelStage { objectName: "stage"; anchors.fill: parent }
        })"};
    std::shared_ptr<ui::PanelManager> panels;
};

TEST_F(Openers, TheCoinButtonOpensTheShopOverItsScreen)
{
    const auto screen = Await(panels->OpenAsync(u"PanelRankSelect"_s));
    // The stage fills the item and is declared after the button, so it lies on top. Hiding it lets
    // the tap reach the button.
    window.Item("stage").setVisible(false);
    window.Tap("kemuCoinButton");

    EXPECT_EQ(panels->CurrentPanel()->Name(), u"PanelKemuCoinShop"_s);
    EXPECT_TRUE(screen->IsActive());
}

/// Titles its products as the phone stores do.
struct FakeStore final : IStore
{
    Task<> StartOnlineServicesAsync(QString /*environmentName*/) override { return CompletedTask(); }
    void Initialize(const QStringList& productIds, IStoreListener& listener) override
    {
        for (const auto& id : productIds) {
            Offered.push_back({id, u"30 coins (KemuPlayer)"_s, u"€2.99"_s});
        }
        // Reports readiness before `Initialize` returns, and after the products are filled in, so
        // the test can read them straight away.
        listener.OnInitialized();
    }
    std::vector<StoreProduct> Products() const override { return Offered; }
    void InitiatePurchase(const QString& /*productId*/) override {}
    void ConfirmPendingPurchase(const StorePurchase& /*purchase*/) override {}

    std::vector<StoreProduct> Offered;
};

TEST(KemuCoinShopItemButton, ShowsTheStoresTextsAndReportsItsProductEvenWithoutThem)
{
    const auto model = ui::MakeViewModel<ui::KemuCoinShopItemButtonModel>(KemuCoinShopItem::KemuCoin30G);
    std::vector<KemuCoinShopItem> clicks;
    model->OnClick = [&](KemuCoinShopItem item) { clicks.push_back(item); };
    QmlWindow window("import Kemu.Screens.Customize\nKemuCoinShopItemButton { objectName: \"product\" }",
                     {{u"model"_s, QVariant::fromValue(model.get())}});
    // The round without a store must come first, because the service provided in the second round
    // stays in place.
    for (const bool isReady : {false, true}) {
        if (isReady) {
            Service<IStore>::Provide(std::make_shared<FakeStore>());
            Forget(usecases::IAPService::Instance().Initialize());
            model->ReadStore();
        } else {
            EXPECT_THROW(model->ReadStore(), application::NotReadyForPurchasing);
        }
        window.Tap("product");

        // The part in brackets is cut from the store's title but the space before it stays: "30
        // coins (KemuPlayer)" becomes "30 coins ". Until the store is ready, the button shows its
        // own 30 and dashes for the price.
        EXPECT_EQ(window.Text("product"), isReady ? u"30 coins \n€2.99"_s : u"30\n--"_s);
    }
    EXPECT_THAT(clicks, ElementsAre(KemuCoinShopItem::KemuCoin30G, KemuCoinShopItem::KemuCoin30G));
}

} // namespace
} // namespace kemu::test
