/*
 * Checks the parts of the player detail screen: the rank circle, the figures of one scale, and the
 * head, statistics and status of a player. Each part is bound through its view model. The last
 * test signs in first, because the status shown depends on whether the player is the signed-in
 * one.
 */
#include "support/requests/SignedIn.h"
#include "support/ui/QmlWindow.h"
#include "ui/components/display/Colors.h"
#include "ui/components/playerdetail/PlayerItemInPlayerDetailModel.h"
#include "ui/components/playerdetail/PlayerStatusViewModel.h"
#include "ui/components/rank/PlayerDetailRankModel.h"

namespace kemu::test {
namespace {

using domain::Rank;

QVariant AsProperty(const std::shared_ptr<QObject>& model)
{
    return QVariant::fromValue(model.get());
}

TEST(PlayerRankCircle, FillsByTheRowThatHoldsTheRating)
{
    const auto circle = ui::MakeViewModel<ui::Player01RankCircle>();
    const auto progress = [&](float rating, bool is100Percent) {
        // The rank passed is C for every rating tried, so the progress can only follow from the
        // rating and the scale.
        circle->Bind(Rank::C, rating, is100Percent);
        return circle->Progress();
    };
    for (const bool is100Percent : {false, true}) {
        const auto rows = (is100Percent ? domain::RankTable100 : domain::RankTable80).AllRankStatsRows();
        const FloatRange middle = rows[5].ZeroOneStatsRange;
        EXPECT_FLOAT_EQ(progress(middle.Min, is100Percent), 0.005F);
        EXPECT_NEAR(progress(std::lerp(middle.Min, middle.Max, 0.25F), is100Percent), 0.25, 1e-4);
        // The first row is the top one: its lowest rating already fills the circle, where any
        // other row's minimum would show almost nothing.
        EXPECT_EQ(progress(rows.front().ZeroOneStatsRange.Min, is100Percent), 1);
    }

    // A rating below every row throws, but only after the new rank name is set and the progress is
    // back at 0. The loop above left the progress at 1, so the zero isn't a leftover.
    EXPECT_THROW(circle->Bind(Rank::KemuMaster, -1, false), ArgumentOutOfRange);
    EXPECT_EQ(circle->RankName(), u"KM"_s);
    EXPECT_EQ(circle->Progress(), 0);
}

TEST(PlayerDetailRank, ShowsTheFiguresOfOneScale)
{
    const auto rank = ui::MakeViewModel<ui::PlayerDetailRankModel>();
    QmlWindow window("import Kemu.Components; PlayerDetailRank { objectName: 'rank' }",
                     {{u"rank"_s, AsProperty(rank)}});
    const auto player = domain::MakePlayer(
        {.ID = 1, .BoardSize = domain::BoardSize::Inch132},
        {.PPR = 73.5F, .PPD = 24.5F, .Mpr80 = 2.125F, .Mpr100 = 3, .Rating80 = 7.7F, .Rating100 = 14});

    // The scale given picks all three figures and the rank at once. Without one, as in the second
    // Bind(), this player is shown on the 100 scale.
    rank->Bind(player, domain::StatsType::Use80);
    EXPECT_EQ(window.Texts("rank").join(u' '), u"7.70 Rating 73.50 PPR 2.13 MPR"_s);
    EXPECT_EQ(rank->CRCircle()->RankName(), ShortName(player->CRStats->Rank80));

    rank->Bind(player);
    EXPECT_EQ(window.Texts("rank").join(u' '), u"14.00 Rating 24.50 PPD 3.00 MPR"_s);
    EXPECT_EQ(rank->CRCircle()->RankName(), ShortName(player->CRStats->Rank100));
}

TEST(PlayerDetail, ShowsThePlayerAndOnesOwnStatusIsAlwaysLocal)
{
    const Sandbox sandbox;
    const auto own = SignInAs(DemoAccount)->CurrentPlayer();
    // The totals are 1, 2 and 3 so that swapped figures would show in the joined text.
    const auto other = domain::MakePlayer({.ID = 77,
                                           .KemuID = {u"ren_180"_s},
                                           .NickName = {u"Ren"_s},
                                           .FriendsTotal = 1,
                                           .OnlineMatchTotal = 2,
                                           .GoodTotal = 3});
    const auto head = ui::MakeViewModel<ui::PlayerItemInPlayerDetailModel>();
    const auto status = ui::MakeViewModel<ui::PlayerStatusViewModel>();
    // The statistics read root.head.player, so binding the head updates them too. The status has a
    // model of its own and needs its own Bind().
    QmlWindow window(R"(import Kemu.Components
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
    EXPECT_EQ(window.Texts("statistics").join(u' '), u"1 Friends 2 Matches 3 Likes"_s);
    // No status was set for this player, which reads as Inactive and hides the coloured mark.
    EXPECT_EQ(window.Text("txtStatus"), u"Inactive"_s);
    EXPECT_FALSE(window.IsShown("statusMark"));

    // Online is set on purpose: the view must ignore the stored status of the signed-in player and
    // show Local in both text and colour.
    own->PlayerStatus = domain::PlayerStatus::Online;
    status->Bind(own);
    EXPECT_EQ(window.Text("txtStatus"), u"Local"_s);
    EXPECT_EQ(window.Item("statusMark").property("color"),
              ui::PlayerStatusExtensions::Color(domain::PlayerStatus::Local));

    // Clearing empties the name and hides the flag, so nothing of the previous player stays
    // visible.
    head->ClearPlayer();
    EXPECT_EQ(window.Text("txtName"), QString());
    EXPECT_FALSE(window.IsShown("countryFlag"));
}

} // namespace
} // namespace kemu::test
