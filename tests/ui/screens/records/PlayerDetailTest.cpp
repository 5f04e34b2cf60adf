/*
 * Renders the player detail components in one QML window and checks their text, marks and colour
 * as the players bound to them change. Both view models exist before the window and go in as
 * required properties, so a later Bind or ClearPlayer has to reach the screen through the QML
 * bindings. The window is not rebuilt between the steps, so each expectation rests on the bindings
 * made before it.
 */
#include "support/requests/SignedIn.h"
#include "support/ui/QmlWindow.h"
#include "ui/components/display/Colors.h"
#include "ui/screens/records/playerdetail/PlayerItemInPlayerDetailModel.h"
#include "ui/screens/records/playerdetail/PlayerStatusViewModel.h"

namespace kemu::test {
namespace {

QVariant AsProperty(const std::shared_ptr<QObject>& model)
{
    // The variant carries a bare pointer and no ownership, so the caller's shared_ptr has to
    // outlive the window. In the test both models are declared before the window and are therefore
    // destroyed after it.
    return QVariant::fromValue(model.get());
}

TEST(PlayerDetail, ShowsThePlayerAndOnesOwnStatusIsAlwaysLocal)
{
    const Sandbox sandbox;
    const auto own = SignInAs(DemoAccount)->CurrentPlayer();
    const auto other = domain::MakePlayer({.ID = 77,
                                           .KemuID = {u"ren_180"_s},
                                           .NickName = {u"Ren"_s},
                                           .FriendsTotal = 1,
                                           .OnlineMatchTotal = 2,
                                           .GoodTotal = 3});
    const auto head = ui::MakeViewModel<ui::PlayerItemInPlayerDetailModel>();
    const auto status = ui::MakeViewModel<ui::PlayerStatusViewModel>();
    QmlWindow window(R"(import Kemu.Screens.Records
        ColumnLayout {
            id: root
            required property PlayerItemInPlayerDetailModel head
            required property PlayerStatusViewModel status
            PlayerItemInPlayerDetail { model: root.head }
            PlayerDetailStatistics { objectName: "statistics"; player: root.head.player }
            PlayerStatusView { model: root.status }
        })",
                     {{u"head"_s, AsProperty(head)}, {u"status"_s, AsProperty(status)}});

    head->Bind(other);
    status->Bind(other);
    EXPECT_EQ(window.Text("txtKemuId"), u"ren_180"_s);
    // The labels do not follow the number: a single friend still reads "1 Friends".
    EXPECT_EQ(window.Texts("statistics").join(u' '), u"1 Friends 2 Matches 3 Likes"_s);
    EXPECT_EQ(window.Text("txtStatus"), u"Inactive"_s);
    EXPECT_FALSE(window.IsShown("statusMark"));

    // The player's own status is Online here, yet text and colour must both come out as Local.
    own->PlayerStatus = domain::PlayerStatus::Online;
    status->Bind(own);
    EXPECT_EQ(window.Text("txtStatus"), u"Local"_s);
    EXPECT_EQ(window.Item("statusMark").property("color"),
              ui::PlayerStatusExtensions::Color(domain::PlayerStatus::Local));

    head->ClearPlayer();
    EXPECT_EQ(window.Text("txtName"), QString());
    EXPECT_FALSE(window.IsShown("countryFlag"));
}

} // namespace
} // namespace kemu::test
