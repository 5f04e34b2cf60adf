/*
 * Shows one of two rank tables at a time, as rows of ready-made text and colour. Both Change
 * methods work alike: they set the scale flag and the fixed height, then Show replaces the rows.
 */
#include "ui/screens/playdata/stats/PanelRankList.h"

#include "platform/Numbers.h"
#include "ui/components/display/Colors.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

// A range from 1.5 to 2.25 reads "1.50-2.25"; with `NoLimit` as its maximum it reads "1.50-".
QString PanelRankList::RangeText(FloatRange range)
{
    const QString max = range.Max == domain::RankTableRow::NoLimit ? QString() : FormatFixed(range.Max, 2);
    return u"%1-%2"_s.arg(FormatFixed(range.Min, 2), max);
}

void PanelRankList::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideDown, true));
}

void PanelRankList::Change80Stats()
{
    SetIs100(false);
    SetTableHeight(Table80Height);
    Show(domain::RankTable80);
}

void PanelRankList::Change100Stats()
{
    SetIs100(true);
    // The height is a constant and is not worked out from the rows. At 35 points a row, 1050 has
    // room for 30 rows and the other table's 700 for 20, so a table that gains or loses rows needs
    // its constant changed too.
    SetTableHeight(Table100Height);
    Show(domain::RankTable100);
}

void PanelRankList::OnOpen(const PanelParam& /*param*/)
{
    Change80Stats();
}

void PanelRankList::Show(const domain::RankTable& table)
{
    std::vector<RankListRow> rows;
    for (const domain::RankTableRow& row : table.AllRows()) {
        rows.push_back({.RankName = domain::ShortName(row.Rank),
                        .RankColor = RankExtensions::RankColor(row.Rank),
                        .Rating = FormatFixed(row.Rating, 2),
                        .ZeroOneAverage = RangeText(row.ZeroOneStatsRange),
                        .CricketAverage = RangeText(row.CRStatsRange)});
    }
    _rows->Reset(std::move(rows));
}

} // namespace kemu::ui
