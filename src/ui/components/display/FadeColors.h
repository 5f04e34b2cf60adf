#pragma once

#include <QColor>

#include <vector>

namespace kemu::ui {

/// Opaque shades of one colour for a chart: from its own brightness in equal steps towards, but short of,
/// `valueDiffBetweenMinAndMax`.
class FadeColors
{
public:
    /// Throws `ArgumentError` for a brightness outside 0 to 255.
    FadeColors(const QColor& baseColor, int fadeCount, int valueDiffBetweenMinAndMax = 50);

    int Count() const { return static_cast<int>(_fadeColors.size()); }
    /// Transparent beyond the last.
    QColor GetColor(int index) const;

private:
    std::vector<QColor> _fadeColors;
};

} // namespace kemu::ui
