/*
 * Turns targets and their ranks into table cells, and paints the board in the same pass so that a
 * cell and its area share one shade.
 */
#include "ui/screens/playdata/practice/KeepRateTargets.h"

#include "foundation/NumberExtensions.h"
#include "ui/components/display/FadeColors.h"
#include "ui/screens/playdata/practice/PracticeShades.h"

namespace kemu::ui {

std::vector<PracticeCell> ShadeKeepRates(const std::vector<KeepRateTarget>& targets,
                                         const std::vector<int>& ranks, const QColor& themeColor,
                                         int fallbackCount, Board& board)
{
    const FadeColors shades(themeColor, PracticeShades::LargestRankShadeCount(ranks, fallbackCount));
    std::vector<PracticeCell> cells;
    cells.reserve(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const auto& target = targets[i];
        // Ranks pair with targets by index, so both lists must use the same order; at() throws if
        // a nonzero target has no rank.
        const QColor shade =
            target.KeepRate == 0 ? PracticeShades::Transparent() : shades.GetColor(ranks.at(i));
        cells.push_back({.Target = target.Name,
                         .Value = FloatExtensions::ToPercentageFormat(target.KeepRate),
                         .Detail = FloatExtensions::ToPercentageFormat(target.HalfRate),
                         .Background = shade});
        // Rings carry no painter. A target at zero is painted too, with the transparent shade
        // unless its painter replaces it.
        if (target.Paint) {
            target.Paint(board, shade);
        }
    }
    return cells;
}

std::function<void(Board&, const QColor&)> PaintNumber(int number)
{
    return [number](Board& board, const QColor& color) { board.SetColorArea(color, number); };
}

} // namespace kemu::ui
