/*
 * Drives the list of coin purchases through its controller and reads the result from a real QML
 * window. Purchases go in through AddNewItems, become rows at Reload and leave at Clear, while
 * OnLoadNext reports a drag that reached the end. Settle comes between a change and a look at the
 * window.
 */
#include "support/ui/QmlWindow.h"
#include "ui/screens/customize/coins/KemuCoinPurchaseHistoryScrollerController.h"

namespace kemu::test {
namespace {

using domain::PurchaseStatus;
using testing::ElementsAre;

class KemuCoinPurchaseHistoryList : public testing::Test
{
protected:
    static domain::KemuCoinPurchaseEvent Purchase(int amount,
                                                  PurchaseStatus status = PurchaseStatus::Purchased)
    {
        return {.Status = status, .PurchasedItemAmount = amount, .PurchasedAt = DateTime::UtcNow()};
    }

    std::shared_ptr<ui::KemuCoinPurchaseHistoryScrollerController> Controller =
        ui::MakeViewModel<ui::KemuCoinPurchaseHistoryScrollerController>();
    // The window gets the bare pointer of Controller. Members are destroyed in reverse order, so
    // Controller has to stay declared above Window to outlive the QML bound to it.
    QmlWindow Window{R"(
        import Kemu.Screens.Customize
        Item {
            id: root
            required property var controller
            KemuCoinPurchaseHistoryList { objectName: "list"; anchors.fill: parent; controller: root.controller }
        })",
                     {{u"controller"_s, QVariant::fromValue(Controller.get())}}};
};

TEST_F(KemuCoinPurchaseHistoryList, ShowsWhatWasAddedOnlyOnReloadWithEachStatusMarked)
{
    Controller->AddNewItems({Purchase(10), Purchase(30, PurchaseStatus::Canceled)});
    Controller->AddNewItems({Purchase(55, PurchaseStatus::Pending)});
    Window.Settle();
    EXPECT_EQ(Window.Count("purchase"), 0);

    Controller->Reload();
    Window.Settle();
    // Purchase stamps the item in UTC but the expected day comes from the local clock, so the row
    // has to show the local date.
    EXPECT_THAT(Window.Texts("purchase[0]"), ElementsAre(DateTime::Now().ToString(u"yyyy.MM.dd"), u"10"_s));
    EXPECT_TRUE(Window.IsShown("purchase=30/canceled"));
    EXPECT_TRUE(Window.IsShown("purchase=55/pendings"));

    Controller->Clear();
    Window.Settle();
    EXPECT_EQ(Window.Count("purchase"), 0) << "An opening shows nothing of the earlier one.";
}

TEST_F(KemuCoinPurchaseHistoryList, OnlyADragThatReachesTheEndAsksForMore)
{
    int pulls = 0;
    Controller->OnLoadNext = [&pulls] { ++pulls; };
    Controller->AddNewItems(std::vector(14, Purchase(10)));
    Controller->Reload();

    Window.Drag("list", {0, -100});
    EXPECT_EQ(pulls, 0);
    // The first 100 points stop short of the end of 14 rows; this further drag reaches it and
    // counts one pull.
    Window.Drag("list", {0, -350});
    EXPECT_EQ(pulls, 1);

    const qreal position = Window.Item("list").property("contentY").toReal();
    Controller->AddNewItems(std::vector(14, Purchase(30)));
    Controller->Reload();
    Window.Settle();
    EXPECT_EQ(Window.Item("list").property("contentY").toReal(), position)
        << "The next page keeps the place.";
}

} // namespace
} // namespace kemu::test
