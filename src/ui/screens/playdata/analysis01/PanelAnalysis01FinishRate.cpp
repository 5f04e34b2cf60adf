/*
 * Fills the check-out page from its opening parameter: the totals become texts as they come, and
 * the segment entries go through Bind, which builds the list rows and colours the board in one
 * pass. Row and board segment share one colour per entry, so the list serves as the legend of the
 * board. Each Bind replaces both the rows and the board colours of the one before.
 */
#include "ui/screens/playdata/analysis01/PanelAnalysis01FinishRate.h"

#include "foundation/NumberExtensions.h"
#include "platform/Numbers.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/display/GameCodeExtensions.h"
#include "ui/components/display/SegmentExtensions.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

void PanelAnalysis01FinishRate::OnOpen(const PanelParam& param)
{
    const auto& own = RequireParam<Param>(param);
    emit scrolledToTop();
    SetCheckOutTryCount(QString::number(own.CheckOutTryCount));
    SetCheckOutSuccessCount(QString::number(own.CheckOutSuccessCount));
    // The rate gets only a percent sign and no scaling, so it has to arrive in percent: 45.5 shows
    // as "45.5%".
    SetCheckOutSuccessRate(FormatFixed(own.CheckOutSuccessRate, 1) + u'%');
    Bind(own.CheckOutTryCountSegments);
}

void PanelAnalysis01FinishRate::Bind(const std::vector<domain::CheckOutTryCountSegment>& entries)
{
    // Built on the first bind and reused by later ones.
    if (!_fadeColors) {
        _fadeColors.emplace(GameCodeExtensions::ThemeColor(domain::GameCode::_301), FadeMaxCount);
    }
    auto& board = _boards->ActiveBoard();
    // The loop colours successful segments only, so without this reset the colours of an earlier
    // bind would stay on the board.
    board.SetColorAllSegments(Qt::transparent);

    // Here the shade counts the successful segments only.
    std::vector<ZeroOneFinishRateRow> rows;
    int shade = 0;
    for (const auto& entry : entries) {
        ZeroOneFinishRateRow row{.TargetSegmentName = SegmentExtension::ShortDisplayName(entry.Segment),
                                 .ChanceCount = QString::number(entry.TryCount),
                                 .SuccessCount = QString::number(entry.SuccessCount),
                                 .SuccessRate = FloatExtensions::ToPercentageFormat(entry.SuccessRate),
                                 .Color = Qt::transparent};
        // The shade advances only here: rates of 50, 0 and 25 take shade 0, transparent and shade
        // 1. The row without a success is still listed.
        if (entry.SuccessRate != 0) {
            row.Color = _fadeColors->GetColor(shade++);
            board.SetColorSegment(row.Color, entry.Segment);
        }
        rows.push_back(std::move(row));
    }
    _rows.Reset(std::move(rows));
}

void PanelAnalysis01FinishRate::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

} // namespace kemu::ui
