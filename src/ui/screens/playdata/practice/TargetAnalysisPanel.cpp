/*
 * Fills the two lists and the board that the target screens share. BindFigures builds one row for
 * each hit count, then reduces the misses to the 22 highest rates above zero and gives each the
 * same shade in its row and on its segment. The subclass supplies the figures and decides through
 * IsMainTarget which rows are highlighted.
 */
#include "ui/screens/playdata/practice/TargetAnalysisPanel.h"

#include "foundation/NumberExtensions.h"
#include "foundation/localization/LocalizeKey.h"
#include "foundation/localization/LocalizedString.h"
#include "platform/Numbers.h"
#include "ui/components/display/SegmentExtensions.h"
#include "ui/screens/playdata/practice/PracticeShades.h"

#include <algorithm>

namespace kemu::ui {

namespace {

constexpr std::array ModeHits{5, 10, 30, 50, 100};

} // namespace

void TargetAnalysisPanel::BindFigures(bool isUp, double firstRate, double secondRate, const Figures& figures)
{
    SetIsUp(isUp);
    // Plain one-decimal rates, unlike the rounded percentages below.
    SetFirstRate(FormatFixed(firstRate, 1) + u'%');
    SetSecondRate(FormatFixed(secondRate, 1) + u'%');

    const QString times = LocalizedString::Get(Table::Label, LocalizeKey::Label::Times);
    std::vector<PracticeCell> modes;
    for (std::size_t i = 0; i < ModeHits.size(); ++i) {
        const double rounds = figures.RoundAvg.at(i);
        const double hits = figures.ConsecutiveHitsAvg.at(i);
        modes.push_back({.Target = QString::number(ModeHits.at(i)),
                         .Value = rounds == 0 ? u"0R"_s : FormatFixed(rounds, 1) + u'R',
                         .Detail = hits == 0 ? u"0"_s : FormatFixed(hits, 1) + u' ' + times,
                         .Background = PracticeShades::Transparent()});
    }
    // This list goes straight to `_modes` and not through SetCells, so it has to be inked here.
    InkCells(modes);
    _modes.Update(std::move(modes));

    domain::SegmentRates listed;
    if (figures.MissMainTargetRateList != nullptr) {
        std::ranges::copy_if(*figures.MissMainTargetRateList, std::back_inserter(listed),
                             [](const auto& entry) { return entry.Rate > 0; });
    }
    listed = PracticeShades::ByRate(std::move(listed));
    // Cut after the sort, so that the lowest rates are the ones dropped.
    if (listed.size() > RowCount) {
        listed.resize(RowCount);
    }
    // The count takes unrounded rates while the shade numbers step on rounded ones. A sorted list
    // cannot have more rounded steps than different rates, so each number stays below the count,
    // where the shades are not yet transparent.
    const auto shades = Shades(PracticeShades::DistinctRateShadeCount(listed, RowCount));
    const auto shadeNumbers = PracticeShades::RoundedRateShades(listed);
    auto& board = EditBoard();
    board.SetColorAllSegments(PracticeShades::Transparent());
    // All 22 rows start hidden, and assigning a listed miss brings back the default of Shown. With
    // 5 misses, rows 0 to 4 are filled and 17 stay blank.
    std::vector<PracticeCell> rows(RowCount, {.Background = PracticeShades::NoData(), .Shown = false});
    for (std::size_t r = 0; r < listed.size(); ++r) {
        const auto segment = domain::Segment::FromSegmentCode(listed[r].Code);
        const QColor shade = shades.GetColor(shadeNumbers[r]);
        // Every bind decides the highlight afresh, whatever the row showed before.
        rows[r] = {.Target = SegmentExtension::DisplayName(segment),
                   .Value = FloatExtensions::ToPercentageFormat(PracticeShades::RoundedRate(listed[r].Rate)),
                   .Background = shade,
                   .Highlighted = IsMainTarget(segment),
                   .HighlightColor = _highlightColor};
        board.SetColorSegment(shade, segment);
    }
    SetCells(std::move(rows));
}

} // namespace kemu::ui
