/*
 * Walks the customize menu and the item shop by taps and swipes, and checks what the screen shows
 * against the requests the sandbox server received. Every test calls ArriveHome() before its first
 * tap and then reaches its panel through named buttons, so a step relies on the panel the previous
 * step left in front. Request counts add up over a whole test; where an operation may already have
 * been sent, the number is read first and the step is judged by the difference.
 */
#include "platform/ProcessState.h"
#include "platform/desktop/LocalStore.h"
#include "support/app/Journey.h"
#include "usecases/coins/BroltServiceInitializer.h"

namespace kemu::test {
namespace {

using Customize = Journey;

const QString Settings = u"GetMyCustomizeSetting"_s;
const QString SetAward = u"SetAwardMovieItem"_s;

TEST_F(Customize, EachScreenOpensWithTheItemInUseAndSwitchesSlotsWithoutAsking)
{
    ArriveHome();
    app.Tap("toCustomizeButton");
    for (const auto& [button, panel, cells] :
         {std::tuple{"toBackgroundCustomizeButton", u"PanelMyBackgroundItemSelect"_s, 4},
          std::tuple{"toAwardCustomizeButton", u"PanelMyAwardItemSelect"_s, 3},
          std::tuple{"toSoundEffectCustomizeButton", u"PanelMySoundItemSelect"_s, 3},
          std::tuple{"toHitEffectCustomizeButton", u"PanelMyHitEffectItemSelect"_s, 3}}) {
        // All four panels send this one operation, so its total grows with each pass and only the
        // difference tells about this opening.
        const int settingsBefore = sandbox.CountReceived(Settings);
        app.Tap(button);
        EXPECT_EQ(app.FrontPanel(), panel);
        EXPECT_EQ(sandbox.CountReceived(Settings), settingsBefore + 1) << "Every opening asks anew.";
        EXPECT_EQ(app.Count("item"), cells) << panel.toStdString();
        EXPECT_EQ(app.Count("selected"), 1) << panel.toStdString();
        // The first cell is the measure for the others, hence the start at 1.
        for (int i = 1; i < cells; ++i) {
            EXPECT_EQ(app.Item(u"item[%1]"_s.arg(i)).size(), app.Item("item[0]").size())
                << "The cells of a grid are one size, the empty own photo's too. " << panel.toStdString();
        }

        // The total over all operations doubles as an index into Received(): with 12 requests
        // before the tap and 14 after, entries 12 and 13 are the ones it caused. If it caused
        // none, the loop does not run and the check still holds.
        const int requests = sandbox.CountReceived();
        app.Tap("toggle[1]");
        const Json received = sandbox.Received();
        for (std::size_t i = static_cast<std::size_t>(requests); i < received.size(); ++i) {
            EXPECT_EQ(received[i]["operation"], "FileDownload") << "A slot's list is already there.";
        }
        EXPECT_EQ(app.Count("selected"), 1) << panel.toStdString();
        // The way back to the menu is also needed by the next pass, whose button is on it.
        app.SwipeDown();
        EXPECT_EQ(app.FrontPanel(), u"PanelCustomizeMenu"_s);
    }
}

TEST_F(Customize, ASetItemIsMarkedAndChosenAtTheNextOpening)
{
    ArriveHome();
    app.Tap("toCustomizeButton");
    app.Tap("toAwardCustomizeButton");
    // Fatal, because the steps below address the cells by index.
    ASSERT_EQ(app.Count("buttonSet"), 3);
    // Alex uses the default for the 180, and owns the next two.
    EXPECT_FALSE(app.IsEnabled("item[0]/buttonSet"));
    app.Tap("item[1]/cell");
    app.Tap("item[1]/buttonSet");
    EXPECT_EQ(sandbox.CountReceived(SetAward), 1);
    EXPECT_FALSE(app.IsEnabled("item[1]/buttonSet"));
    EXPECT_TRUE(app.IsShown("item[1]/selected"));
    // One mark in total, and it is on item[1], so the former item has lost its own.
    EXPECT_EQ(app.Count("selected"), 1);

    // Leaving and reopening makes the panel load its settings again, so the mark can't be a
    // leftover of the tap.
    app.SwipeDown();
    app.Tap("toAwardCustomizeButton");
    EXPECT_FALSE(app.IsEnabled("item[1]/buttonSet"));
    EXPECT_TRUE(app.IsEnabled("item[0]/buttonSet"));
}

TEST_F(Customize, TheShopBuysAFreeItemAtOnceAndAPricedOneAfterAConfirmation)
{
    // Provided before StartAsync() is called, so that whatever looks up IStore from there on gets
    // LocalStore.
    Service<IStore>::Provide(std::make_shared<LocalStore>());
    ArriveHome();
    // Forget() does not wait for the task; the Settle() after it lets the started work run before
    // the shop opens.
    Forget(usecases::BroltServiceInitializer::StartAsync());
    app.Settle();
    app.Tap("toItemShopButton");
    EXPECT_EQ(app.Text("kemuCoinText"), u"1200"_s);
    app.Tap("toAwardCustomizeButton");
    EXPECT_EQ(app.FrontPanel(), u"PanelAwardItemShop"_s);
    EXPECT_EQ(app.Text("categoryTitle"), u"Ton80"_s);
    for (int i = 0; i < app.Count("buttonBuy"); ++i) {
        const ItemPath button(u"buttonBuy[%1]"_s.arg(i));
        // This checks both directions: an owned item's button must be disabled and every other one
        // enabled.
        EXPECT_EQ(app.IsEnabled(button), app.Text(button) != u"Owned"_s) << "No purchase of an owned item.";
    }

    app.Tap("buttonBuy=Free");
    EXPECT_EQ(sandbox.CountReceived(u"PurchaseStoreItem"_s), 1) << "A free item asks nothing.";
    EXPECT_EQ(app.Count("buttonBuy=Owned"), 3);

    // Declining leaves the purchase count at 1, and the item can still be bought by the next tap.
    app.Tap("buttonBuy=800G");
    app.Tap("negativeButton");
    EXPECT_EQ(sandbox.CountReceived(u"PurchaseStoreItem"_s), 1);
    app.Tap("buttonBuy=800G");
    app.Tap("positiveButton");
    EXPECT_EQ(sandbox.CountReceived(u"PurchaseStoreItem"_s), 2);
    // 1200 - 800 = 400. The panel's name in the path picks its own balance text, since other
    // panels have one of the same name.
    EXPECT_EQ(app.Text("PanelAwardItemShop/kemuCoinText"), u"400"_s);
    EXPECT_EQ(app.Count("buttonBuy=Owned"), 4);

    app.Tap("toggle=HAT");
    EXPECT_EQ(app.Text("categoryTitle"), u"HatTrick"_s);
    // 1200G against a balance of 400: confirming leads to a second question instead of a purchase,
    // and its positive button leads to the coin shop.
    app.Tap("buttonBuy=1200G");
    app.Tap("positiveButton");
    EXPECT_EQ(app.FrontPanel(), u"PanelSelectMessageModal"_s) << "Too few coins.";
    app.Tap("positiveButton");
    EXPECT_EQ(app.FrontPanel(), u"PanelKemuCoinShop"_s);

    app.Tap("product=350 KemuCoin");
    EXPECT_EQ(app.DismissMessage(), u"Purchase complete."_s);
    // 400 + 350 = 750, read from the award shop while the coin shop is still in front of it.
    EXPECT_EQ(app.Text("PanelAwardItemShop/kemuCoinText"), u"750"_s);
    // 750 is still short of the 800G item below, so a second product is needed: 750 + 110 = 860,
    // and 860 - 800 leaves 60.
    app.Tap("product=110 KemuCoin");
    EXPECT_EQ(app.DismissMessage(), u"Purchase complete."_s);
    app.SwipeDown();
    app.Tap("buttonBuy=800G");
    app.Tap("positiveButton");
    // Counted in the hat trick's slot, so the four owned items of the first slot are not among
    // them.
    EXPECT_EQ(app.Count("buttonBuy=Owned"), 3);
    EXPECT_EQ(app.Text("PanelAwardItemShop/kemuCoinText"), u"60"_s);
}

TEST_F(Customize, TheHistoryOpensOverTheShopMenu)
{
    ArriveHome();
    app.Tap("toItemShopButton");
    // Read once the shop menu is open, so that only requests made by opening the history would
    // show up in the comparison.
    const int coins = sandbox.CountReceived(u"GetUserCoin"_s);
    app.Tap("toPurchaseHistoryButton");
    EXPECT_EQ(app.FrontPanel(), u"PanelKemuCoinTransitionHistory"_s);
    EXPECT_EQ(sandbox.CountReceived(u"GetUserCoin"_s), coins);
    app.SwipeDown();
    EXPECT_EQ(app.FrontPanel(), u"PanelItemShopMenu"_s);
}

TEST_F(Customize, AnItemOfEachKindIsSetMarkedPicturedAndChosenAtTheNextOpening)
{
    ArriveHome();
    app.Tap("toCustomizeButton");
    for (const auto& [button, setter] : {std::pair{"toBackgroundCustomizeButton", u"SetGameBackground"_s},
                                         std::pair{"toAwardCustomizeButton", u"SetAwardMovieItem"_s},
                                         std::pair{"toSoundEffectCustomizeButton", u"SetSpecialHitSound"_s},
                                         std::pair{"toHitEffectCustomizeButton", u"SetHitEffectItem"_s}}) {
        app.Tap(button);
        // Kept from before the change. QImage compares by content, so the later check fails if the
        // tab still shows the same picture.
        const QImage tab = app.Item("toggle[0]/thumbnail").property("image").value<QImage>();
        int chosen = -1;
        // Finds the first item that can be set, which leaves out the one in use because its button
        // is disabled. The loop ends as soon as chosen is no longer negative.
        for (int i = 0; i < app.Count("item") && chosen < 0; ++i) {
            const ItemPath set(u"item[%1]/buttonSet"_s.arg(i));
            if (app.IsShown(set) && app.IsEnabled(set)) {
                chosen = i;
            }
        }
        // Still -1 if nothing can be set; stopping here keeps item[-1] out of the paths below.
        ASSERT_GE(chosen, 0) << button;
        app.Tap(u"item[%1]/buttonSet"_s.arg(chosen));
        // Each kind has its own setter and is set once, so a plain 1 is right on every pass.
        EXPECT_EQ(sandbox.CountReceived(setter), 1) << button;
        EXPECT_EQ(app.Count("selected"), 1) << button;
        EXPECT_TRUE(app.IsShown(u"item[%1]/selected"_s.arg(chosen))) << button;
        EXPECT_NE(app.Item("toggle[0]/thumbnail").property("image").value<QImage>(), tab)
            << "The tab shows the item now in use. " << button;

        app.SwipeDown();
        app.Tap(button);
        EXPECT_TRUE(app.IsShown(u"item[%1]/selected"_s.arg(chosen))) << button;
        app.SwipeDown();
    }
}

TEST_F(Customize, AFailedLoadOffersARetryAndItsSlotsListNothing)
{
    ArriveHome();
    app.Tap("toCustomizeButton");
    // Ordered before the tap that loads the list. It is used up by that load, which is why the
    // retry further down succeeds.
    sandbox.Fail(u"GetAwardMovieItemsInStore"_s, u"RDBError"_s);
    app.Tap("toAwardCustomizeButton");
    app.DismissMessage();
    EXPECT_TRUE(app.IsShown("failedState"));
    app.Tap("toggle=HAT");
    EXPECT_EQ(app.Count("item"), 0) << "No list was loaded for it.";
    EXPECT_TRUE(app.IsShown("failedState"));

    // The retry is made from the second slot, and must fill that slot, not just the one that was
    // open when the load failed.
    app.Tap("buttonRetry");
    EXPECT_EQ(app.Count("item"), 3);
    EXPECT_EQ(app.Count("selected"), 1);
}

TEST_F(Customize, HelpOpensItsPage)
{
    ArriveHome();
    app.Tap("toCustomizeButton");
    app.Tap("helpButton");
    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(OpenedPages().size(), 1);
    EXPECT_TRUE(OpenedPages().front().path().endsWith(u"background-customize"_s));
}

} // namespace
} // namespace kemu::test
