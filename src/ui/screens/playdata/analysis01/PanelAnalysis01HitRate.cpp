/*
 * Turns the hit rates of the opening parameter into list rows and board colours. Bind walks the
 * entries in the order given and does not sort them, so the caller's order decides both the row
 * order and the shades. One shade per entry goes to its row and its board segment, which ties the
 * two views together.
 */
#include "ui/screens/playdata/analysis01/PanelAnalysis01HitRate.h"

#include "foundation/NumberExtensions.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/display/FadeColors.h"
#include "ui/components/display/GameCodeExtensions.h"
#include "ui/components/display/SegmentExtensions.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/playdata/practice/PracticeShades.h"

#include <algorithm>

namespace kemu::ui {

void PanelAnalysis01HitRate::OnOpen(const PanelParam& param)
{
    const auto& entries = RequireParam<Param>(param).HitRatePerSegments;
    emit scrolledToTop();
    Bind(entries);
}

void PanelAnalysis01HitRate::Bind(const std::vector<domain::HitRatePerSegment>& entries)
{
    auto& board = _boards->ActiveBoard();
    // Segments that get no row below must not keep a colour from an earlier bind.
    board.SetColorAllSegments(Qt::transparent);
    const FadeColors shades(GameCodeExtensions::ThemeColor(domain::GameCode::_301), HighestHitTarget);

    // A shade follows the entry's place in the list, so skipped entries leave their shade unused.
    std::vector<ZeroOneHitRateRow> rows;
    // The limit counts entries, not rows: with 25 entries, three of them at 0 among the first 22,
    // the list has 19 rows and the last three entries are never looked at.
    const int count = std::min(HighestHitTarget, static_cast<int>(entries.size()));
    for (int i = 0; i < count; ++i) {
        const auto& entry = entries.at(static_cast<std::size_t>(i));
        if (entry.HitRate == 0) {
            continue;
        }
        const QColor shade = shades.GetColor(i);
        const bool isBull = entry.Segment.IsBull();
        // Bull rows keep a fixed text colour whatever the shade, so they may need a chip behind
        // the text; other rows take an ink picked for the shade and need none.
        rows.push_back({.Label = SegmentExtension::DisplayName(entry.Segment),
                        .Rate = FloatExtensions::ToPercentageFormat(entry.HitRate),
                        .Background = shade,
                        .TextColor = isBull ? BullTextColor : PracticeShades::InkOn(shade),
                        .Chip = isBull ? PracticeShades::ChipUnder(BullTextColor, shade)
                                       : PracticeShades::Transparent()});
        board.SetColorSegment(shade, entry.Segment);
    }
    _rows.Reset(std::move(rows));
}

void PanelAnalysis01HitRate::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

} // namespace kemu::ui
