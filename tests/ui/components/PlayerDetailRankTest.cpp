/*
 * Checks the circle that shows progress within a rank and the panel of rating, throw average and
 * MPR around it, each on the 80 and the 100 scale. Both are bound directly through their view
 * models, and the panel's texts are read from a window.
 */
#include "support/ui/QmlWindow.h"
#include "ui/components/rank/PlayerDetailRankModel.h"

namespace kemu::test {
namespace {

using domain::Rank;

QVariant AsProperty(const std::shared_ptr<QObject>& model)
{
    // Holds a raw pointer, so the caller has to keep the model alive for as long as the window
    // uses it.
    return QVariant::fromValue(model.get());
}

TEST(PlayerRankCircle, FillsByTheRowThatHoldsTheRating)
{
    const auto circle = ui::MakeViewModel<ui::Player01RankCircle>();
    const auto progress = [&](float rating, bool is100Percent) {
        circle->Bind(Rank::C, rating, is100Percent);
        return circle->Progress();
    };
    for (const bool is100Percent : {false, true}) {
        const auto rows = (is100Percent ? domain::RankTable100 : domain::RankTable80).AllRankStatsRows();
        const FloatRange middle = rows[5].ZeroOneStatsRange;
        // At the very bottom of a row the circle shows a sliver of 0.005 instead of nothing; a
        // quarter of the way up it shows 0.25.
        EXPECT_FLOAT_EQ(progress(middle.Min, is100Percent), 0.005F);
        EXPECT_NEAR(progress(std::lerp(middle.Min, middle.Max, 0.25F), is100Percent), 0.25, 1e-4);
        EXPECT_EQ(progress(rows.front().ZeroOneStatsRange.Min, is100Percent), 1);
    }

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

    rank->Bind(player, domain::StatsType::Use80);
    // The 80 scale gives PPR and the 100 scale PPD. Figures are rounded to two decimals, 2.125 to
    // 2.13.
    EXPECT_EQ(window.Texts("rank").join(u' '), u"7.70 Rating 73.50 PPR 2.13 MPR"_s);
    EXPECT_EQ(rank->CRCircle()->RankName(), ShortName(player->CRStats->Rank80));

    rank->Bind(player);
    EXPECT_EQ(window.Texts("rank").join(u' '), u"14.00 Rating 24.50 PPD 3.00 MPR"_s);
    EXPECT_EQ(rank->CRCircle()->RankName(), ShortName(player->CRStats->Rank100));
}

} // namespace
} // namespace kemu::test
