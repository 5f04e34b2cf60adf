#pragma once

#include "ui/screens/playdata/board/Board.h"
#include "ui/screens/playdata/practice/PracticeCell.h"

#include <functional>
#include <vector>

namespace kemu::ui {

class FadeColors;

/// A target of Delta Shoot or Half-It: how often its score was kept and how often it was lost, and what it
/// colours on the board.
struct KeepRateTarget
{
    QString Name;
    double KeepRate = 0;
    double HalfRate = 0;
    /// Colours the target's board areas; none for a ring.
    std::function<void(Board&, const QColor&)> Paint;
};

/// Ranks the targets by keep rate, highest first, and shades each cell by its rank; a target that never kept
/// its score is transparent. The count of shades is the largest rank, or `fallbackCount` when that is below
/// three, so the lowest rank lies beyond the last shade.
std::vector<PracticeCell> ShadeKeepRates(const std::vector<KeepRateTarget>& targets,
                                         const std::vector<int>& ranks, const QColor& themeColor,
                                         int fallbackCount, Board& board);

/// Colours a whole number.
std::function<void(Board&, const QColor&)> PaintNumber(int number);

} // namespace kemu::ui
