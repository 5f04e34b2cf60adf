#pragma once

#include "ui/navigation/viewmodel/ViewModel.h"

#include <QColor>
#include <QVariantList>

#include <chrono>
#include <vector>

namespace kemu::ui {

/// A bar of two or three coloured segments along a round axis, or a trapezoid whose top edge has the segment
/// ends of one bar and whose bottom edge those of another. It fills from the start of the axis so that its
/// visible part takes `FillDuration` whatever its length.
///
/// Drawn by `TrendBar { model: ... }` as one polygon per segment.
class TrapizoidBarChart : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Per segment the start and end along the axis as fractions of its length (0 to 1), as points.
    KEMU_PROPERTY(QVariantList, topEnds, TopEnds)
    KEMU_PROPERTY(QVariantList, bottomEnds, BottomEnds)
    KEMU_PROPERTY(QVariantList, colors, Colors)
    /// How long the fill from 0 to the whole axis takes, in milliseconds; 0 for a bar without rounds, which
    /// shows nothing.
    KEMU_PROPERTY(int, fillDuration, FillDuration)
    /// Grows with every bind, for the view to start its fill again.
    KEMU_PROPERTY(int, binds, Binds)

public:
    static constexpr std::chrono::milliseconds FillAnimationDuration{700};

    /// Rounds `r`, `a` and `f` on an axis of `rounds`.
    void Bind(int rounds, float r, float a, float f, const std::vector<QColor>& colors);
    void Bind(int rounds, float r, float f, const std::vector<QColor>& colors);
    /// The top edge from the first rounds, the bottom edge from the second.
    void Bind(int rounds, float r1, float a1, float f1, float r2, float a2, float f2,
              const std::vector<QColor>& colors);
    void Bind(int rounds, float r1, float f1, float r2, float f2, const std::vector<QColor>& colors);

    int SeparateNum() const { return static_cast<int>(Colors().size()); }

private:
    static std::vector<QPointF> Ends(int rounds, const std::vector<float>& phases);
    void Show(const std::vector<QPointF>& top, const std::vector<QPointF>& bottom,
              const std::vector<QColor>& colors);
};

} // namespace kemu::ui
