/*
 * Tests the cricket analysis panel by binding an analysis together with a scale and reading back
 * the texts it prepares. Bind chooses the average that fits the scale and fills the figure rows
 * and the rows of the area tab on show; ChooseAreaTab swaps the latter or, on the tab already
 * chosen, opens its help. The play type and the chosen tab are state that outlasts a bind.
 */
#include "support/platform/Testing.h"
#include "ui/screens/playdata/cricket/PanelAnalysisCricket.h"

namespace kemu::test {
namespace {

using domain::StatsType;
using ui::CRGameType;
using ui::CricketFigure;
using ui::PanelAnalysisCricket;

// Keeps just the written values, in row order, so a whole tab can be compared at once.
std::vector<QString> Values(const std::vector<CricketFigure>& figures)
{
    std::vector<QString> values;
    for (const auto& figure : figures) {
        values.push_back(figure.Value);
    }
    return values;
}

TEST(PanelAnalysisCricket, NamesAKnownPlayTypeAndShowsNothingForAnother)
{
    const auto panel = ui::MakeViewModel<PanelAnalysisCricket>();
    panel->Bind({.PlayType = u"MARK KING"_s}, StatsType::Use80);
    EXPECT_EQ(panel->CurrentGameType(), CRGameType::MARKKING);
    EXPECT_EQ(panel->PlayTypePictureSize(), QSizeF(69, 82));
    EXPECT_FALSE(panel->PlayType().isEmpty());

    panel->ShowGameType();
    EXPECT_EQ(panel->TypeDescription()->CurrentGameType(), CRGameType::MARKKING);

    // Without the space the text matches no play type, so name and picture are emptied; a default
    // QSizeF is an invalid size, not 0 by 0.
    panel->Bind({.PlayType = u"MARKKING"_s}, StatsType::Use80);
    EXPECT_EQ(panel->CurrentGameType(), CRGameType::MARKKING) << "The type before stays for the pop-up.";
    EXPECT_TRUE(panel->PlayType().isEmpty());
    EXPECT_EQ(panel->PlayTypePictureSize(), QSizeF());
}

TEST(PanelAnalysisCricket, WritesTheFiguresOnTheScaleAndEachTabInItsOwnForm)
{
    const auto panel = ui::MakeViewModel<PanelAnalysisCricket>();
    const domain::CricketAnalysis analysis{.Average80 = 2.1,
                                           .Average100 = 2.567,
                                           .OpenAreaAvgTimesList = {4.25, 5},
                                           .AttackRateList = {12.5},
                                           .DefenceRateList = {50, 25, 0, 0, 0, 0, 10, 99},
                                           .WinGameRounds = 5.26,
                                           .FirstRoundMark = 1.04};
    panel->Bind(analysis, StatsType::Use100);
    // Use100 picks Average100, written with two decimals: 2.567 becomes 2.57. Most other figures
    // here have one, as 5.26 becomes 5.3R and 1.04 becomes 1.0.
    EXPECT_EQ(panel->Mpr(), u"2.57"_s);
    EXPECT_EQ(panel->FigureRows().front().Value, u"5.3R"_s);
    EXPECT_EQ(panel->FigureRows().at(6).Value, u"1.0"_s);

    // A tab has seven rows: the two given values, 4.25 rounded up to 4.3 and 5 written as 5.0, and
    // five blanks.
    const std::vector<QString> blanks(5);
    std::vector<QString> throws{u"4.3"_s, u"5.0"_s};
    throws.insert(throws.end(), blanks.begin(), blanks.end());
    EXPECT_EQ(Values(panel->AreaRows()), throws) << "A short list leaves the targets beyond it blank.";

    // Tab 3 shows the defence rates. The list holds eight values for seven rows, so the 99 at its
    // end is dropped, and a rate of 0 is written without decimals.
    panel->ChooseAreaTab(3, {});
    EXPECT_EQ(Values(panel->AreaRows()),
              (std::vector<QString>{u"50.0%"_s, u"25.0%"_s, u"0%"_s, u"0%"_s, u"0%"_s, u"0%"_s, u"10.0%"_s}));
    EXPECT_FALSE(panel->Description()->Shown());
    panel->ChooseAreaTab(3, {});
    EXPECT_TRUE(panel->Description()->Shown()) << "A tap on the tab on show opens its help.";
    EXPECT_EQ(Values(panel->AreaRows()).front(), u"50.0%"_s);

    panel->Bind(analysis, StatsType::Use80);
    EXPECT_EQ(panel->Mpr(), u"2.10"_s);
    EXPECT_EQ(panel->AreaTab(), 3) << "Another bind keeps the tab.";
}

} // namespace
} // namespace kemu::test
