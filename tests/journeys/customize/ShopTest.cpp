/*
 * Opens the award shop and checks its list, title, focus and preview when downloads fail, lists
 * fail or are empty, and taps overtake each other. Unlike the customize screen, the shop asks for
 * a list each time a slot is chosen, so a failure or a change on the server has to be arranged
 * before the tap on that slot. Most checks compare what is left of the previous slot or item with
 * what the new one brings.
 */
#include "support/app/Journey.h"
#include "ui/navigation/PanelLoader.h"
#include "ui/navigation/PanelManager.h"
#include "ui/screens/customize/ItemShopPanel.h"

namespace kemu::test {
namespace {

using Shop = Journey;

const QString AwardList = u"GetAwardMovieItemsInStore"_s;

TEST_F(Shop, AFailingThumbnailStillListsPreviewsAndFocuses)
{
    ArriveHome();
    // Always makes every download fail, where the other failures in these tests end after one
    // request.
    sandbox.Fail(u"FileDownload"_s, u"RDBError"_s, Sandbox::Always);
    app.Tap("toItemShopButton");
    app.Tap("toAwardCustomizeButton");

    EXPECT_EQ(app.Count("item"), 6);
    EXPECT_EQ(app.Count("item/placeholder"), 6);
    EXPECT_EQ(app.Count("focusedBorder"), 1) << "The item in use is previewed and focused.";
    EXPECT_TRUE(app.IsEnabled("previewVideo/playButton"));

    app.Tap("item[4]/cell");
    // Still one border after the tap, so the focus has moved and not merely been added.
    EXPECT_EQ(app.Count("focusedBorder"), 1);
    EXPECT_TRUE(app.IsShown("item[4]/focusedBorder"));
}

TEST_F(Shop, AFailedListKeepsTheTitleAndOffersARetry)
{
    ArriveHome();
    app.Tap("toItemShopButton");
    sandbox.Fail(AwardList, u"RDBError"_s);
    app.Tap("toAwardCustomizeButton");
    app.DismissMessage();
    EXPECT_TRUE(app.IsShown("failedState"));
    EXPECT_FALSE(app.IsShown("categoryTitle")) << "No list has arrived to be named.";
    app.Tap("buttonRetry");
    EXPECT_EQ(app.Count("item"), 6);
    EXPECT_EQ(app.Text("categoryTitle"), u"Ton80"_s);
    EXPECT_TRUE(app.IsEnabled("previewVideo/playButton"));

    // A second failure is needed because the first was used up by the opening, and the switch to
    // another slot loads a list of its own.
    sandbox.Fail(AwardList, u"RDBError"_s);
    app.Tap("toggle=HAT");
    app.DismissMessage();
    EXPECT_EQ(app.Text("categoryTitle"), u"Ton80"_s) << "The failed slot's name does not show.";
    EXPECT_EQ(app.Count("item"), 0);
    EXPECT_TRUE(app.IsShown("failedState")) << "Nothing of the previous slot is left to show.";
    app.Tap("buttonRetry");
    EXPECT_EQ(app.Text("categoryTitle"), u"HatTrick"_s);
    EXPECT_EQ(app.Count("item"), 6);
    // The retry must ask for the slot that was chosen, not for the one that last loaded.
    EXPECT_EQ(sandbox.LastVariables(AwardList)["input"]["awardType"], "HatTrick");
}

TEST_F(Shop, AnEmptySlotIsNamedAndPreviewsNothing)
{
    ArriveHome();
    app.Tap("toItemShopButton");
    app.Tap("toAwardCustomizeButton");
    ASSERT_EQ(app.Count("item"), 6);

    // The hat trick's shelf.
    for (int id = 501; id <= 506; ++id) {
        // Taking all slots from an item removes it from the list. This works after the shop has
        // opened because the hat trick's list is not asked for until its toggle is tapped.
        sandbox.Control(u"changeItem"_s, {{"id", id}, {"slots", Json::array()}});
    }
    app.Tap("toggle=HAT");
    EXPECT_EQ(app.Text("categoryTitle"), u"HatTrick"_s);
    EXPECT_EQ(app.Count("item"), 0);
    EXPECT_TRUE(app.IsShown("emptyState"));
    EXPECT_FALSE(app.IsShown("previewVideo")) << "Nothing of the previous slot's preview stays.";
    EXPECT_FALSE(app.IsShown("playButton")) << "Nothing on sale, nothing to play.";
}

TEST_F(Shop, AVideoSitePreviewOpensInTheWebView)
{
    ArriveHome();
    // Changed before the shop opens, so that the list it loads already carries the new address.
    sandbox.Control(u"changeItem"_s,
                    {{"id", 403}, {"previewMovieUrl", "https://www.youtube.com/watch?v=kemu180"}});
    app.Tap("toItemShopButton");
    app.Tap("toAwardCustomizeButton");
    app.Tap("item[2]/cell");
    EXPECT_FALSE(app.IsShown("previewVideo"));
    EXPECT_TRUE(app.IsEnabled("webView/playButton"));

    // Going on to an ordinary item must bring the video player back in place of the web view.
    app.Tap("item[3]/cell");
    EXPECT_TRUE(app.IsEnabled("previewVideo/playButton"));
}

TEST_F(Shop, OfTwoQuickTapsTheLastIsShown)
{
    ArriveHome();
    app.Tap("toItemShopButton");
    app.Tap("toAwardCustomizeButton");
    // Held only after the list has loaded, so that just the downloads caused by the two taps are
    // affected.
    sandbox.Hold(u"FileDownload"_s);
    app.SetWaitsForRequests(false);
    app.Tap("item[3]/cell");
    // Released right before the second tap, so the first item's download may finish while the
    // second is being chosen. It must not take the focus back.
    sandbox.Release();
    app.Tap("item[4]/cell");
    app.SetWaitsForRequests(true);
    app.Settle();
    EXPECT_EQ(app.Count("focusedBorder"), 1);
    EXPECT_TRUE(app.IsShown("item[4]/focusedBorder"));
}

TEST_F(Shop, ASlotOfAnotherShopListsNothingAndAsksNothing)
{
    ArriveHome();
    app.Tap("toItemShopButton");
    app.Tap("toAwardCustomizeButton");
    ASSERT_EQ(app.Count("item"), 6);
    const auto shop = std::dynamic_pointer_cast<ui::ItemShopPanel>(
        ui::Panels().Loader().Load(ui::PanelAwardItemShop::PanelName));
    // The cast gives null for a panel of another type, and shop is dereferenced below.
    ASSERT_NE(shop, nullptr);

    // The list is loaded from code here, because the award shop's own toggles can't choose a hit
    // effect slot.
    const int requests = sandbox.CountReceived();
    Forget(shop->LoadShopItemsAsync(domain::CustomItemKey::HitT20));
    app.Settle();
    EXPECT_EQ(sandbox.CountReceived(), requests);
    EXPECT_EQ(app.Count("item"), 0);

    Forget(shop->LoadShopItemsAsync(domain::CustomItemKey::AwardHatTrick));
    app.Settle();
    // One request from opening the shop and one from this call; the foreign slot in between added
    // none.
    EXPECT_EQ(sandbox.CountReceived(AwardList), 2) << "Its own slots still list.";
}

TEST_F(Shop, HelpOpensItsPage)
{
    ArriveHome();
    app.Tap("toItemShopButton");
    app.Tap("helpButton");
    ASSERT_EQ(OpenedPages().size(), 1);
    EXPECT_TRUE(OpenedPages().front().path().endsWith(u"background-customize"_s));
}

} // namespace
} // namespace kemu::test
