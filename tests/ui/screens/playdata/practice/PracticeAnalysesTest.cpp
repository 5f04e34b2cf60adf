/*
 * Tests the analysis panels of the practice games, which turn rates into table rows and into
 * colours on the dartboard. Each test binds an analysis to a panel, then compares the rows with
 * shades worked out by Shade and the board with what Coloured or ColourOf reads from it. The
 * panels differ in how they count shades, rank ties and treat rates of 0, and the expected shade
 * numbers pin that down. The board read is the active one, so the fixture first sets a login user
 * with a board size.
 */
#include "application/ApplicationMemoryCache.h"
#include "domain/account/User.h"
#include "support/platform/Testing.h"
#include "ui/components/display/FadeColors.h"
#include "ui/components/display/GameCodeExtensions.h"
#include "ui/kit/theme/Theme.h"
#include "ui/screens/playdata/practice/PanelAnalysisCRCountUp.h"
#include "ui/screens/playdata/practice/PanelAnalysisCountUp.h"
#include "ui/screens/playdata/practice/PanelAnalysisDeltaShoot.h"
#include "ui/screens/playdata/practice/PanelAnalysisHalfIt.h"
#include "ui/screens/playdata/practice/PanelAnalysisRotation.h"
#include "ui/screens/playdata/practice/PanelAnalysisTarget20.h"
#include "ui/screens/playdata/practice/PanelAnalysisTargetBull.h"
#include "ui/screens/playdata/practice/PracticeShades.h"

#include <cmath>
#include <functional>

namespace kemu::test {
namespace {

using domain::GameCode;
using domain::GameOption;
using domain::Segment;
using domain::SegmentCode;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;

const QColor Clear(0, 0, 0, 0);
const QColor Grey(34, 34, 34);

// Works out the expected colour in the same way for every game: the game's theme colour faded over
// `count` steps, of which `number` picks one. Numbers start at 0, though some panels pass a rank
// that starts at 1.
QColor Shade(GameCode game, int count, int number)
{
    return ui::FadeColors(ui::GameCodeExtensions::ThemeColor(game), count).GetColor(number);
}

std::vector<QColor> Backgrounds(const std::vector<ui::PracticeCell>& cells)
{
    std::vector<QColor> colors;
    for (const auto& cell : cells) {
        colors.push_back(cell.Background);
    }
    return colors;
}

std::vector<QString> Values(const std::vector<ui::PracticeCell>& cells)
{
    std::vector<QString> values;
    for (const auto& cell : cells) {
        values.push_back(cell.Value);
    }
    return values;
}

/// Where a dart lands on the board.
int IndexOf(const Segment& segment)
{
    // Bulls come first because they have indexes of their own and no number or ring. After that
    // the order leads from triple and double to the inner single, and what is left counts as the
    // outer single. A miss has no branch here.
    if (segment.IsBull()) {
        return segment.IsDBull() ? ui::Board::DBullIndex : ui::Board::BullIndex;
    }
    const auto ring = segment.IsTriple()   ? ui::Board::Triple
                      : segment.IsDouble() ? ui::Board::Double
                      : segment.IsIn()     ? ui::Board::SingleIn
                                           : ui::Board::SingleOut;
    return ui::Board::Index(segment.PositionCode, ring);
}

/// Every coloured segment of the board on show, with its colour.
std::map<SegmentCode, QColor> Coloured(ui::PracticeAnalysisPanel& panel)
{
    const auto& board = panel.GetBoards()->ActiveBoard();
    std::map<SegmentCode, QColor> coloured;
    for (const auto& segment : Segment::AllSegmentsWithOutMissOutChange()) {
        // Tests alpha instead of comparing with Clear, so a segment is left out whatever colour
        // channels a fully transparent colour carries.
        if (board.ColorAt(IndexOf(segment)).alpha() != 0) {
            coloured[segment.Code] = board.ColorAt(IndexOf(segment));
        }
    }
    return coloured;
}

QColor ColourOf(ui::PracticeAnalysisPanel& panel, const Segment& segment)
{
    return panel.GetBoards()->ActiveBoard().ColorAt(IndexOf(segment));
}

/// Panels colour the board of the current player's size.
class PracticeAnalyses : public testing::Test
{
protected:
    // Runs before each test of the fixture, so none depends on the user another test left in the
    // cache.
    PracticeAnalyses()
    {
        auto user = std::make_shared<domain::User>(1, u"JP"_s, 0);
        user->SetCurrentPlayer(std::make_shared<domain::Player>(
            domain::Player{.ID = 7, .BoardSize = domain::BoardSize::Inch132}));
        application::ApplicationMemoryCache::SetLoginUser(user);
    }
};

TEST_F(PracticeAnalyses, CountUpShadesTheRowsByPlaceAndBlanksThoseWithoutARate)
{
    const auto panel = ui::MakeViewModel<ui::PanelAnalysisCountUp>();
    domain::CountUpAnalysis analysis;
    // 0.04 counts towards the shades, which makes them three, but rounds to a row without data.
    analysis.HitRateDic = {
        {SegmentCode::S5_In, 3.0}, {SegmentCode::DBull_In, 9.96}, {SegmentCode::T20, 0.04}};
    analysis.PlayResultScoreList = {512, -1};
    // The rates arrive unsorted and are ranked from high to low: 9.96 goes first and is written
    // 10.0%, then 3.0. A result score of -1 is written as a dash.
    panel->Bind(analysis, GameOption::FatBull);

    const auto& rows = panel->CellRows();
    ASSERT_EQ(rows.size(), 22U);
    EXPECT_EQ(rows[0].Target, u"Inner BULL"_s);
    EXPECT_EQ(rows[0].Value, u"10.0%"_s);
    EXPECT_EQ(rows[0].Background, Shade(GameCode::CountUp, 3, 0));
    EXPECT_TRUE(rows[0].Highlighted) << "The bull is the target of the fat bull.";
    EXPECT_EQ(rows[1].Background, Shade(GameCode::CountUp, 3, 1));
    EXPECT_FALSE(rows[1].Highlighted);
    // Rows without data stay in the list, grey and without texts.
    EXPECT_THAT(std::vector(rows.begin() + 2, rows.end()),
                Each(AllOf(Field(&ui::PracticeCell::Shown, true), Field(&ui::PracticeCell::Background, Grey),
                           Field(&ui::PracticeCell::Target, u""_s), Field(&ui::PracticeCell::Value, u""_s))));
    // T20 with its 0.04 stays off the board too, so row and segment agree on what has data.
    EXPECT_EQ(Coloured(*panel),
              (std::map<SegmentCode, QColor>{{SegmentCode::DBull_In, Shade(GameCode::CountUp, 3, 0)},
                                             {SegmentCode::S5_In, Shade(GameCode::CountUp, 3, 1)}}));
    EXPECT_THAT(panel->Scores(), ElementsAre(u"512"_s, u"-"_s));

    analysis.HitRateDic = {{SegmentCode::T20, 4.0}, {SegmentCode::T19, 2.0}};
    // With the separate bull the target is T20, so the first row is highlighted for a treble now.
    // Two rates switch the shades to 22, while three rates above gave three.
    panel->Bind(analysis, GameOption::SeparateBull);
    EXPECT_TRUE(panel->CellRows()[0].Highlighted);
    EXPECT_EQ(panel->CellRows()[1].Background, Shade(GameCode::CountUp, 22, 1)) << "Two rates are too few.";
    EXPECT_EQ(panel->CellRows()[2].Value, u""_s) << "A shorter answer leaves nothing of the longer one.";
    EXPECT_EQ(panel->Target(), u"T20"_s);
}

TEST_F(PracticeAnalyses, CountUpShowsTheFirst22OfManyRatesInAsManyShades)
{
    const auto panel = ui::MakeViewModel<ui::PanelAnalysisCountUp>();
    domain::CountUpAnalysis analysis;
    // The inner singles get 49 down to 30 and the outer ones 24 down to 5, forty different rates.
    // The 22 rows therefore take all inner singles and the outer 1 and 2, and the last row gets
    // the last shade, number 21.
    for (int number = 1; number <= 20; ++number) {
        analysis.HitRateDic.push_back({Segment::SingleIn(number).Code, 50.0 - number});
        analysis.HitRateDic.push_back({Segment::SingleOut(number).Code, 25.0 - number});
    }
    panel->Bind(analysis, GameOption::FatBull);
    EXPECT_EQ(panel->CellRows()[21].Background, Shade(GameCode::CountUp, 22, 21));
    EXPECT_EQ(Coloured(*panel).size(), 22U);
}

TEST_F(PracticeAnalyses, CRCountUpRanksTheMarkAveragesAndShadesEveryAreaEvenWithoutMarks)
{
    const auto panel = ui::MakeViewModel<ui::PanelAnalysisCRCountUp>();
    // Equal averages share a rank and the next value takes the following one: 2.5 and 2.5 are
    // first, 1.0 is second, and the areas left at 0 are third.
    panel->Bind({.MarkAvg20 = 2.5, .MarkAvg19 = 2.5, .MarkAvg18 = 1.0});
    const auto shade = [](int rank) { return Shade(GameCode::CRCountUp, 8, rank); };
    EXPECT_EQ(Backgrounds(panel->CellRows()),
              (std::vector{shade(1), shade(1), shade(2), Grey, Grey, Grey, Grey}));
    EXPECT_EQ(Values(panel->CellRows()),
              (std::vector<QString>{u"2.50"_s, u"2.50"_s, u"1.00"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s}));
    // An area without marks is grey in its row but still takes the shade of its rank on the board,
    // in the double as in the bull.
    EXPECT_EQ(ColourOf(*panel, Segment::Double(15)), shade(3));
    EXPECT_EQ(ColourOf(*panel, Segment::BullIn()), shade(3));

    panel->Bind({});
    EXPECT_EQ(ColourOf(*panel, Segment::Triple(20)), shade(1)) << "All averages of 0 share the first rank.";
}

TEST_F(PracticeAnalyses, DeltaShootWithoutAnyKeptScoreIsClearButForABlackInnerBull)
{
    const auto panel = ui::MakeViewModel<ui::PanelAnalysisDeltaShoot>();
    panel->Bind({});
    EXPECT_THAT(Backgrounds(panel->CellRows()), Each(Clear));
    // Qt::black is opaque, so it counts as coloured here, whereas the rows are all fully
    // transparent.
    EXPECT_EQ(Coloured(*panel), (std::map<SegmentCode, QColor>{{SegmentCode::DBull_In, Qt::black}}));

    // Two different rates give rank 2 at most: sixteen shades.
    panel->Bind({.KeepRate10 = 40, .KeepRateDBull = 40});
    // The rates of 40 share rank 1 and so take shade 1, both in the row and on the board. An area
    // with a rate of 0, such as 11, stays uncoloured.
    EXPECT_EQ(panel->CellRows()[0].Background, Shade(GameCode::DeltaShoot, 16, 1));
    EXPECT_EQ(ColourOf(*panel, Segment::BullIn()), Shade(GameCode::DeltaShoot, 16, 1));
    EXPECT_EQ(ColourOf(*panel, Segment::SingleOut(11)), Clear);
}

TEST_F(PracticeAnalyses, HalfItGivesTheLowestOfNineRatesTheShadeBeyondTheLast)
{
    const auto panel = ui::MakeViewModel<ui::PanelAnalysisHalfIt>();
    // Nine different rates get the ranks 1 to 9, and the rank itself is the shade number. Nine
    // shades are numbered 0 to 8, so rank 1 takes the second shade and rank 9 finds none and stays
    // clear.
    panel->Bind({.KeepRate15 = 90,
                 .KeepRate16 = 80,
                 .KeepRateDoubleRing = 70,
                 .KeepRate17 = 60,
                 .KeepRate18 = 50,
                 .KeepRateTripleRing = 40,
                 .KeepRate19 = 30,
                 .KeepRate20 = 20,
                 .KeepRateBull = 10});
    const auto& cells = panel->CellRows();
    ASSERT_EQ(cells.size(), 9U);
    EXPECT_EQ(cells[0].Background, Shade(GameCode::HalfIt, 9, 1));
    EXPECT_EQ(cells[8].Background, Clear) << "The bull, ranked ninth of nine.";
    EXPECT_EQ(ColourOf(*panel, Segment::BullOut()), Clear);

    panel->Bind({.KeepRate15 = 5});
    // `cells` refers to the panel's own rows, so it shows the second Bind here: the bull's 10 has
    // become 0, which this panel writes as 0% and not as a dash.
    EXPECT_EQ(cells[8].Value, u"0%"_s);
    EXPECT_EQ(ColourOf(*panel, Segment::BullIn()), Clear);
}

TEST_F(PracticeAnalyses, RotationColoursTheTenBestInTheModesRingAndGreysTheRest)
{
    const auto panel = ui::MakeViewModel<ui::PanelAnalysisRotation>();
    domain::RotationAnalysis analysis;
    // One rate for each of the 21 targets: 60 down to 49 for the first twelve, which makes rank
    // and number the same, and 0 for the others.
    for (int i = 0; i < 21; ++i) {
        analysis.SuccessRateList.push_back(i < 12 ? 60.0 - i : 0.0);
    }
    panel->Bind(analysis, ui::PanelAnalysisRotation::RotationMode::OnlyTriple);
    const auto& cells = panel->CellRows();
    // Eleven shades are numbered 0 to 10, so the ranks 1 to 10 use all but the first.
    EXPECT_EQ(cells[0].Background, Shade(GameCode::Rotation, 11, 1));
    EXPECT_EQ(cells[11].Background, Grey) << "Ranked eleventh and twelfth: no shade.";
    // Rank 12 loses only its colour; the value is still written. A dash is kept for targets with a
    // rate of 0.
    EXPECT_EQ(cells[11].Value, u"49.0%"_s);
    EXPECT_EQ(cells[12].Value, u"-"_s);
    const auto coloured = Coloured(*panel);
    EXPECT_EQ(coloured.size(), 10U);
    EXPECT_TRUE(coloured.contains(SegmentCode::T10));
    EXPECT_FALSE(coloured.contains(SegmentCode::T11));

    panel->Bind(analysis, ui::PanelAnalysisRotation::RotationMode::Open);
    // In the open mode each of the ten best numbers is coloured in all four rings, 10 * 4 = 40
    // segments, where the triple mode colours one ring.
    EXPECT_EQ(Coloured(*panel).size(), 40U);

    panel->Bind({.SuccessRateList = {10}}, ui::PanelAnalysisRotation::RotationMode::Open);
    EXPECT_EQ(cells.size(), 21U) << "A short list leaves the other targets without data.";
    EXPECT_EQ(cells[20].Value, u"-"_s);
}

TEST_F(PracticeAnalyses, TargetsShadeTheMissesByTheirRoundedRates)
{
    const auto panel = ui::MakeViewModel<ui::PanelAnalysisTarget20>();
    // Three different rates above 0 make three shades. Equal rates share one and keep the order in
    // which they were given, so S1_Out stays before D20.
    panel->Bind({.MissMainTargetRateList = {{SegmentCode::S1_Out, 12.34},
                                            {SegmentCode::D20, 12.34},
                                            {SegmentCode::S5_In, 5.0},
                                            {SegmentCode::Miss, 0},
                                            {SegmentCode::T5, 1.96}}});
    const auto& rows = panel->CellRows();
    const auto shade = [](int number) { return Shade(GameCode::Target20, 3, number); };
    EXPECT_EQ(Values(std::vector(rows.begin(), rows.begin() + 4)),
              (std::vector<QString>{u"12.3%"_s, u"12.3%"_s, u"5.0%"_s, u"2.0%"_s}));
    EXPECT_EQ(Backgrounds(std::vector(rows.begin(), rows.begin() + 4)),
              (std::vector{shade(0), shade(0), shade(1), shade(2)}));
    EXPECT_FALSE(rows[0].Highlighted);
    EXPECT_TRUE(rows[1].Highlighted) << "The double 20 lies on the target.";
    // The miss with a rate of 0 gets no row of its own, and rows beyond the data are hidden here,
    // where CountUp keeps them grey.
    EXPECT_FALSE(rows[4].Shown);
    EXPECT_EQ(ColourOf(*panel, Segment::Double(20)), shade(0));
    EXPECT_EQ(ColourOf(*panel, Segment::SingleOut(1)), shade(0));

    // Two different rates are too few: 22 shades, and both round to the same row shade.
    panel->Bind({.MissMainTargetRateList = {{SegmentCode::D20, 12.34}, {SegmentCode::S1_Out, 12.31}}});
    EXPECT_EQ(rows[1].Background, Shade(GameCode::Target20, 22, 0));
    EXPECT_TRUE(rows[0].Highlighted);
    EXPECT_FALSE(rows[1].Highlighted) << "A row's highlight follows what it holds now.";
}

TEST_F(PracticeAnalyses, TargetsListAtMost22MissesAndWriteModesWithoutDataPlainly)
{
    const auto panel = ui::MakeViewModel<ui::PanelAnalysisTargetBull>();
    domain::TargetBullAnalysis analysis{.RoundAvg5Hit = 3.25, .ConsecutiveHitsAvg10Hit = 2.45};
    for (int number = 1; number <= 20; ++number) {
        // With the bull added below there are 41 misses for 22 rows, so the lowest rates, the
        // bull's 0.1 among them, get none.
        analysis.MissMainTargetRateList.push_back({Segment::SingleIn(number).Code, 1.0 * number});
        analysis.MissMainTargetRateList.push_back({Segment::Triple(number).Code, 0.5 * number});
    }
    analysis.MissMainTargetRateList.push_back({SegmentCode::DBull_In, 0.1});
    panel->Bind(analysis);
    EXPECT_THAT(panel->CellRows(), Each(Field(&ui::PracticeCell::Shown, true)));
    EXPECT_EQ(panel->CellRows().size(), 22U);
    const auto& modes = panel->ModeRows();
    // An average of 3.25 rounds per hit is written 3.3R, and 2.45 as 2.5. The half without data is
    // a plain 0 or 0R, not a dash.
    EXPECT_EQ(modes[0].Value, u"3.3R"_s);
    EXPECT_EQ(modes[0].Detail, u"0"_s);
    EXPECT_EQ(modes[1].Value, u"0R"_s);
    EXPECT_TRUE(modes[1].Detail.startsWith(u"2.5 "_s));

    panel->Bind({.MissMainTargetRateList = {{SegmentCode::DBull_In, 3}}});
    // For this game the bull is the target, so even a miss of the main target that lands in the
    // inner bull is highlighted.
    EXPECT_TRUE(panel->CellRows()[0].Highlighted);
    EXPECT_EQ(Coloured(*panel).size(), 1U);
}

/// The contrast ratio of two opaque colours.
double Contrast(const QColor& first, const QColor& second)
{
    const auto luminance = [](const QColor& color) {
        const auto linear = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
               0.0722 * linear(color.blueF());
    };
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

TEST_F(PracticeAnalyses, HighlightedRowsKeepTheirColourAndReadOnABandWhereTheShadeIsTooClose)
{
    struct Case
    {
        const char* name;
        std::function<std::vector<ui::PracticeCell>()> bind;
        QColor highlight;
    };
    // The functions in `cases` capture these panels and `rates` by reference, so all of them have
    // to live until the loop has ended.
    const auto countUp = ui::MakeViewModel<ui::PanelAnalysisCountUp>();
    const auto target20 = ui::MakeViewModel<ui::PanelAnalysisTarget20>();
    const auto targetBull = ui::MakeViewModel<ui::PanelAnalysisTargetBull>();
    // Rates far apart put the highlighted rows on light, middle and dark shades.
    const domain::SegmentRates rates{
        {SegmentCode::S1_In, 9}, {SegmentCode::S2_In, 8}, {SegmentCode::S3_In, 7}};
    const std::vector<Case> cases{
        {"CountUp",
         [&] {
             domain::CountUpAnalysis analysis;
             analysis.HitRateDic = rates;
             // Slips the bull in between 9 and 8, and the outer bull goes last with 1. The
             // highlighted rows thus get the second and the last of five shades; in the other two
             // cases they get the first and the last.
             analysis.HitRateDic.insert(analysis.HitRateDic.begin() + 1, {SegmentCode::DBull_In, 8.5});
             analysis.HitRateDic.push_back({SegmentCode::SBull_Out, 1});
             countUp->Bind(analysis, GameOption::FatBull);
             return countUp->CellRows();
         },
         QColor(0xea, 0xe2, 0x2b)},
        {"Target 20",
         [&] {
             auto listed = rates;
             listed.insert(listed.begin(), {SegmentCode::S20_Out, 10});
             listed.push_back({SegmentCode::T20, 1});
             target20->Bind({.MissMainTargetRateList = listed});
             return target20->CellRows();
         },
         QColor(129, 57, 39)},
        {"Target Bull",
         [&] {
             auto listed = rates;
             listed.insert(listed.begin(), {SegmentCode::DBull_In, 10});
             listed.push_back({SegmentCode::SBull_Out, 1});
             targetBull->Bind({.MissMainTargetRateList = listed});
             return targetBull->CellRows();
         },
         QColor(255, 247, 84)},
    };
    for (const auto& [name, bind, highlight] : cases) {
        int highlighted = 0;
        for (const auto& row : bind()) {
            if (!row.Highlighted) {
                // Rows that are not highlighted have no band behind the text, so their ink must
                // read on the background itself.
                EXPECT_EQ(row.Chip.alpha(), 0) << name;
                // A mostly transparent background lets the page show through, so the contrast is
                // measured against the page colour.
                const QColor beneath = row.Background.alpha() < 128 ? ui::Theme::Page : row.Background;
                EXPECT_GE(Contrast(row.Ink, beneath), 4.5) << name << " " << row.Target.toStdString();
                continue;
            }
            ++highlighted;
            // The highlight colour is fixed for each game and may not be changed for legibility;
            // where the shade is too close to it, an opaque band is put beneath instead.
            EXPECT_EQ(row.Ink, highlight) << name << " " << row.Target.toStdString();
            // Without a band the text stands directly on the shade, which must then give enough
            // contrast by itself.
            const QColor beneath = row.Chip.alpha() == 0 ? row.Background : row.Chip;
            EXPECT_GE(Contrast(row.Ink, beneath), 4.5) << name << " " << row.Target.toStdString();
        }
        // Guards the loop against passing without having checked a highlighted row: each case
        // binds two segments that lie on its target.
        EXPECT_EQ(highlighted, 2) << name;
    }
}

} // namespace
} // namespace kemu::test
