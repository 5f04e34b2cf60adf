/*
 * Covers the analysis of 01 games: the trend chart with its axis, bars and ruler, and the two
 * panels that list hit and finish rates. Analysis builds the input of the trend tests, and the
 * chart turns it into texts, bar sections and ruler counts. The rate panels turn entries into rows
 * and colour the matching segments of a board, so row and board are checked against the same
 * FadeColors. Contrast measures whether a row's text stays readable on its colour.
 */
#include "application/ApplicationMemoryCache.h"
#include "domain/account/User.h"
#include "foundation/localization/LocalizedString.h"
#include "platform/Exception.h"
#include "ui/components/display/FadeColors.h"
#include "ui/components/display/GameCodeExtensions.h"
#include "ui/screens/playdata/analysis01/PanelAnalysis01.h"
#include "ui/screens/playdata/analysis01/PanelAnalysis01FinishRate.h"
#include "ui/screens/playdata/analysis01/PanelAnalysis01HitRate.h"

#include <algorithm>
#include <cmath>

namespace kemu::test {
namespace {

/// WCAG's contrast ratio of two opaque colours.
double Contrast(const QColor& first, const QColor& second)
{
    // Weighs the linear channels into a relative luminance. Alpha is ignored, so a caller has to
    // pass the colour that is really seen.
    const auto luminance = [](const QColor& color) {
        const auto linear = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return (0.2126 * linear(color.redF())) + (0.7152 * linear(color.greenF())) +
               (0.0722 * linear(color.blueF()));
    };
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    // Puts the lighter colour on top, so the order of the arguments doesn't matter. The 0.05 added
    // above keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return std::max(a, b) / std::min(a, b);
}

using domain::Segment;
using domain::ZeroOneAnalysisSettings;
using ui::Board;
using ui::ZeroOnePlayTrendBarChart;

TEST(TrendChart, KeepsItsAxisWithinTwentyRoundsWithRoomBehindTheCurrentBar)
{
    const struct
    {
        int Expected;
        float Current;
        int Rounds;
    } cases[] = {{25, 5, 20}, {0, 0.5F, 1},    {1, 0.5F, 1},   {std::numeric_limits<int>::min(), 0, 1},
                 {8, 9, 12},  {15, 18.2F, 20}, {10, 9.9F, 10}, {10, 10, 13}};
    for (const auto& [expected, current, rounds] : cases) {
        EXPECT_EQ(ZeroOnePlayTrendBarChart::AxisRounds(expected, current), rounds)
            << expected << " " << current;
    }
}

TEST(TrendChart, NamesTheInAndOutRules)
{
    using domain::InOption;
    using domain::OutOption;
    // The two spaces after the in rule stay even when no out rule follows. An open rule is left
    // unnamed.
    EXPECT_EQ(ZeroOnePlayTrendBarChart::InOutText(InOption::DoubleIn, OutOption::OpenOut), u"D-IN  "_s);
    EXPECT_EQ(ZeroOnePlayTrendBarChart::InOutText(InOption::OpenIn, OutOption::DoubleOut), u"D-OUT"_s);
    EXPECT_EQ(ZeroOnePlayTrendBarChart::InOutText(InOption::MasterIn, OutOption::MasterOut),
              u"M-IN  M-OUT"_s);
    EXPECT_EQ(ZeroOnePlayTrendBarChart::InOutText(InOption::OpenIn, OutOption::OpenOut), QString());
}

domain::ZeroOneAnalysis Analysis(domain::ZeroOneTrendData current)
{
    domain::ZeroOneAnalysisFigures figures;
    figures.GameCode = domain::GameCode::_501;
    figures.PPR80stats = 60;
    figures.PPD100stats = 20;
    figures.CurrentTrendData = current;
    return domain::ZeroOneAnalysis(figures);
}

TEST(TrendChart, CountsArrangingIntoReducingWhenTheSettingsExcludeIt)
{
    const auto chart = ui::MakeViewModel<ZeroOnePlayTrendBarChart>();
    const domain::ZeroOneTrendData current{.ReduceRound = 4,
                                           .ReduceDarts = 10.25F,
                                           .ArrangeRound = 2,
                                           .ArrangeDarts = 4,
                                           .FinishRound = 1,
                                           .FinishDarts = 2.5F};
    chart->Bind(Analysis(current),
                ZeroOneAnalysisSettings().CloneWithTrendType(domain::TrendType::ExcludeArrange), false);
    // Reducing takes over the arranging darts: 10.25 + 4 = 14.25, written as 14.3. The arranging
    // figure itself keeps its value and is merely not shown.
    EXPECT_EQ(chart->CurrentReduceDarts(), u"14.3"_s);
    EXPECT_EQ(chart->CurrentArrangeDarts(), u"4.0"_s);
    EXPECT_EQ(chart->CurrentFinishDarts(), u"2.5"_s);
    EXPECT_FALSE(chart->ArrangeShown());
    EXPECT_EQ(chart->GameName(), u"501 Game Play Trend"_s);
    EXPECT_EQ(chart->CurrentPlayTrendBar()->SeparateNum(), 2);
    const int rounds = chart->CurrentPlayTrendRuler()->Rulers();
    // The point holds the start and end of a section as shares of the axis, not a position. The
    // first section covers 4 + 2 = 6 rounds, from 0 to 6 / rounds.
    EXPECT_EQ(chart->CurrentPlayTrendBar()->TopEnds().at(0).toPointF(), QPointF(0, 6.0 / rounds));
    EXPECT_EQ(chart->NextRankPlayTrendRuler()->Rulers(), rounds);
    EXPECT_TRUE(chart->ShadowLineShown());

    chart->Bind(Analysis(current), ZeroOneAnalysisSettings(), false);
    EXPECT_EQ(chart->CurrentReduceDarts(), u"10.3"_s);
    EXPECT_TRUE(chart->ArrangeShown());
    EXPECT_EQ(chart->CurrentPlayTrendBar()->SeparateNum(), 3);
    // QColor stores alpha as a 16-bit integer, so the value read back can differ slightly from the
    // constant.
    EXPECT_NEAR(chart->DiffCurrentAndNextRankBar()->Colors().at(0).value<QColor>().alphaF(),
                ZeroOnePlayTrendBarChart::FaintAlpha, 0.001);
}

TEST(TrendChart, WithoutDartsShowsNoCurrentFiguresOnTheWholeAxis)
{
    const auto chart = ui::MakeViewModel<ZeroOnePlayTrendBarChart>();
    chart->Bind(Analysis({}), ZeroOneAnalysisSettings(), true);
    EXPECT_EQ(chart->CurrentReduceDarts(), QString());
    EXPECT_EQ(chart->CurrentFinishDarts(), QString());
    EXPECT_FALSE(chart->ShadowLineShown());
    // Without darts the axis falls back to its full 20 rounds, and the next rank still has its
    // title.
    EXPECT_EQ(chart->CurrentPlayTrendRuler()->Rulers(), 20);
    EXPECT_EQ(chart->CurrentPlayTrendBar()->FillDuration(), 0) << "A bar without rounds shows nothing.";
    EXPECT_FALSE(chart->NextRankTitle().isEmpty());
}

TEST(TrendChart, FillsTheVisiblePartOfABarInTheFillDuration)
{
    const auto bar = ui::MakeViewModel<ui::TrapizoidBarChart>();
    bar->Bind(10, 2, 1, 2, {Qt::red, Qt::green, Qt::blue});
    // The sections fill (2 + 1 + 2) / 10 = 0.5 of the axis. The duration is that of the whole
    // axis, 700 / 0.5 = 1400, so the visible half is filled in 700.
    EXPECT_EQ(bar->FillDuration(), 1400);
    bar->Bind(10, 1, 1, 4, 2, {Qt::red, Qt::blue});
    // One edge ends at (1 + 1) / 10 = 0.2, the other at (4 + 2) / 10 = 0.6. The longer one counts:
    // 700 / 0.6 is 1167 when rounded.
    EXPECT_EQ(bar->FillDuration(), 1167) << "A trapezoid fills by its longer edge.";
    EXPECT_EQ(bar->BottomEnds().at(1).toPointF(), QPointF(0.4, 0.6));
    // Two sections with a single colour are refused.
    EXPECT_THROW(bar->Bind(10, 1, 1, {Qt::red}), ArgumentOutOfRange);

    const auto ruler = ui::MakeViewModel<ui::VerticalRuler>();
    EXPECT_NO_THROW(ruler->SetRulerCount(1));
    EXPECT_NO_THROW(ruler->SetRulerCount(20));
    EXPECT_THROW(ruler->SetRulerCount(21), ArgumentOutOfRange);
    EXPECT_THROW(ruler->SetRulerCount(0), ArgumentOutOfRange);
    // The refused counts of 21 and 0 leave the last valid one in place.
    EXPECT_EQ(ruler->Rulers(), 20);
}

TEST(ZeroOneAnalysis, WritesCountsWithOneDecimalButExactlyNothingAsZero)
{
    const QString Times = LocalizedString::Get(Table::Label, u"Times"_s);
    EXPECT_EQ(ui::PanelAnalysis01::CountText(0), u"0"_s + Times);
    // 0.04 rounds to zero but keeps its decimal, which tells a small count from none at all.
    EXPECT_EQ(ui::PanelAnalysis01::CountText(0.04F), u"0.0"_s + Times);
    EXPECT_EQ(ui::PanelAnalysis01::CountText(3.5F), u"3.5"_s + Times);
}

class RateLists : public testing::Test
{
protected:
    RateLists()
    {
        // A login user with a current player is in the cache before a test of this fixture makes
        // its panel.
        auto user = std::make_shared<domain::User>(1, u"JP"_s, 0);
        user->SetCurrentPlayer(std::make_shared<domain::Player>(domain::Player{.ID = 3}));
        application::ApplicationMemoryCache::SetLoginUser(user);
    }

    const ui::FadeColors shades{ui::GameCodeExtensions::ThemeColor(domain::GameCode::_301), 22};
};

TEST_F(RateLists, AHitRateRowTakesTheShadeOfItsPlaceAndColoursItsSegment)
{
    const auto panel = ui::MakeViewModel<ui::PanelAnalysis01HitRate>();
    // Paints the whole board first, so the transparent segments checked at the end prove that Bind
    // clears what was there.
    panel->BoardsShown()->ActiveBoard().SetColorAllSegments(Qt::red);
    std::vector<domain::HitRatePerSegment> entries{{Segment::Triple(20), 30},
                                                   {Segment::Double(3), 0},
                                                   {Segment::BullOut(), 12.5F},
                                                   {Segment::SingleIn(1), 4}};
    // Brings the list to 34 entries. The panel takes the first 22 and then drops the one with a
    // rate of zero, which leaves 21 rows.
    for (int i = 0; i < 30; ++i) {
        entries.push_back({Segment::SingleOut(1 + i % 20), 1});
    }
    panel->Bind(entries);
    const auto& rows = panel->RowList();
    ASSERT_EQ(rows.size(), 21U) << "22 entries, one without a hit.";
    EXPECT_EQ(rows.at(0).Rate, u"30.0%"_s);
    // The second row is the third entry, since the double 3 between them has no hits. The shade
    // goes by the place among the entries, so the dropped one still uses up shade 1.
    EXPECT_EQ(rows.at(1).Background, shades.GetColor(2));
    EXPECT_EQ(rows.at(1).TextColor, ui::PanelAnalysis01HitRate::BullTextColor);
    for (const auto& row : rows) {
        // A transparent chip means that the text lies directly on the row's background.
        const QColor beneath = row.Chip.alpha() == 0 ? row.Background : row.Chip;
        // 4.5 is the contrast that WCAG's level AA asks for normal text.
        EXPECT_GE(Contrast(row.TextColor, beneath), 4.5) << row.Label.toStdString();
    }
    const Board& board = panel->BoardsShown()->ActiveBoard();
    EXPECT_EQ(board.ColorAt(Board::Index(20, Board::Triple)), shades.GetColor(0));
    EXPECT_EQ(board.ColorAt(Board::BullIndex), shades.GetColor(2));
    EXPECT_EQ(board.ColorAt(Board::Index(3, Board::Double)), QColor(Qt::transparent));
    EXPECT_EQ(board.ColorAt(Board::Index(2, Board::Triple)), QColor(Qt::transparent));
}

TEST_F(RateLists, AFinishRateShadeCountsTheSuccessfulSegmentsOnly)
{
    const auto panel = ui::MakeViewModel<ui::PanelAnalysis01FinishRate>();
    // The numbers are the tries, the successes and the rate in percent: 2 out of 4 is 50.
    std::vector<domain::CheckOutTryCountSegment> entries{
        {Segment::Double(20), 4, 2, 50}, {Segment::Double(16), 3, 0, 0}, {Segment::Double(8), 1, 1, 100}};
    for (int i = 1; i <= 20; ++i) {
        entries.emplace_back(Segment::Triple(i), 1, 1, 100);
    }
    panel->Bind(entries);
    const auto& rows = panel->RowList();
    // Unlike the hit rates, this list keeps an entry without a success and isn't cut at 22.
    ASSERT_EQ(rows.size(), 23U);
    EXPECT_EQ(rows.at(0).TargetSegmentName, u"D20"_s);
    EXPECT_EQ(rows.at(0).SuccessRate, u"50.0%"_s);
    EXPECT_EQ(rows.at(2).SuccessRate, u"100%"_s);
    EXPECT_EQ(rows.at(1).Color, QColor(Qt::transparent));
    const ui::FadeColors twenty(ui::GameCodeExtensions::ThemeColor(domain::GameCode::_301), 20);
    // The double 16 had no success and takes no shade, so the third row gets shade 1 instead of 2.
    EXPECT_EQ(rows.at(2).Color, twenty.GetColor(1));
    // Of 23 rows 22 have a success, so the last one asks for shade 21 out of the 20 numbered from
    // 0.
    EXPECT_EQ(rows.at(22).Color, twenty.GetColor(21)) << "Beyond its shades a colour is transparent.";
    const Board& board = panel->BoardsShown()->ActiveBoard();
    EXPECT_EQ(board.ColorAt(Board::Index(16, Board::Double)), QColor(Qt::transparent));
}

} // namespace
} // namespace kemu::test
