/*
 * Converts phase lengths in rounds into the segment ends, colours and fill time that the view
 * draws. The Bind overloads differ only in the number of phases and in whether the two edges share
 * their ends; all go through Ends and then Show. Show publishes the properties and raises the bind
 * counter last.
 */
#include "ui/screens/playdata/analysis01/TrapizoidBarChart.h"

#include "platform/Checked.h"

#include <algorithm>
#include <cmath>

namespace kemu::ui {

void TrapizoidBarChart::Bind(int rounds, float r, float a, float f, const std::vector<QColor>& colors)
{
    const auto ends = Ends(rounds, {r, a, f});
    Show(ends, ends, colors);
}

void TrapizoidBarChart::Bind(int rounds, float r, float f, const std::vector<QColor>& colors)
{
    const auto ends = Ends(rounds, {r, f});
    Show(ends, ends, colors);
}

void TrapizoidBarChart::Bind(int rounds, float r1, float a1, float f1, float r2, float a2, float f2,
                             const std::vector<QColor>& colors)
{
    Show(Ends(rounds, {r1, a1, f1}), Ends(rounds, {r2, a2, f2}), colors);
}

void TrapizoidBarChart::Bind(int rounds, float r1, float f1, float r2, float f2,
                             const std::vector<QColor>& colors)
{
    Show(Ends(rounds, {r1, f1}), Ends(rounds, {r2, f2}), colors);
}

// Lays the phases end to end as fractions of the axis: 4, 2 and 1 rounds on an axis of 10 give (0,
// 0.4), (0.4, 0.6) and (0.6, 0.7).
std::vector<QPointF> TrapizoidBarChart::Ends(int rounds, const std::vector<float>& phases)
{
    std::vector<QPointF> ends;
    double start = 0;
    for (const float phase : phases) {
        const double end = start + static_cast<double>(phase) / rounds;
        ends.emplace_back(start, end);
        start = end;
    }
    return ends;
}

// Both edges need the same number of segments, at least one, and a colour for each, since the loop
// runs over the top edge and indexes the others.
void TrapizoidBarChart::Show(const std::vector<QPointF>& top, const std::vector<QPointF>& bottom,
                             const std::vector<QColor>& colors)
{
    QVariantList topEnds;
    QVariantList bottomEnds;
    QVariantList segmentColors;
    for (std::size_t i = 0; i < top.size(); ++i) {
        topEnds.append(top[i]);
        bottomEnds.append(bottom[i]);
        segmentColors.append(At(colors, static_cast<int>(i)));
    }
    SetTopEnds(topEnds);
    SetBottomEnds(bottomEnds);
    SetColors(segmentColors);

    // The visible part fills in the fill duration: the whole axis takes that much longer than the bar.
    const double end = std::max(top.back().y(), bottom.back().y());
    // A bar ending at 0.7 gets 700 / 0.7 = 1000 ms for the whole axis. An end of 0 or a non-finite
    // one would make that division meaningless, so it gives 0.
    const bool fills = end > 0 && std::isfinite(end);
    SetFillDuration(fills ? static_cast<int>(std::lround(FillAnimationDuration.count() / end)) : 0);
    // Raised after the other properties, so a view that restarts on it finds the new ends and
    // duration, even when they equal the old ones.
    SetBinds(Binds() + 1);
}

} // namespace kemu::ui
