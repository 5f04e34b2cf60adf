/*
 * Paints a line chart with horizontal grid lines, value labels on the left and a dot on each
 * entry. The scale's top is rounded up from the maximum so that the grid steps are easy to read,
 * and AxisOf derives from it the decimals, the label column and the plot area. Both paint and
 * PaintedTexts build their axis through AxisOf, which keeps labels level with their lines. Nothing
 * is drawn when the item is too small to leave a plot.
 */
#include "ui/screens/playdata/charts/LineChart.h"

#include "platform/Numbers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace kemu::ui {
namespace {

constexpr qreal LineWidth = 2;
constexpr qreal PointRadius = 2.5;
constexpr qreal LabelGap = 8;

} // namespace

LineChart::LineChart(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &LineChart::changed, this, [this] { update(); });
}

qreal LineChart::ScaleTop(qreal maximum)
{
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    // The fallback gives grid steps of 1 and keeps the logarithm below from a bad argument.
    if (!(maximum > 0) || !std::isfinite(maximum)) {
        return GridLines;
    }
    // Steps of 1, 2, 2.5, 3, 4 or 5 times a power of ten.
    const qreal rough = maximum / GridLines;
    // The power of ten at or below the rough step. A rough step of 23 gives 10; the factors then
    // try 10 and 20, which are too small, and settle on 25.
    const qreal power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const qreal factor : std::array{1.0, 2.0, 2.5, 3.0, 4.0, 5.0, 10.0}) {
        if (factor * power * GridLines >= maximum) {
            return factor * power * GridLines;
        }
    }
    // The factor 10 normally satisfies the loop, so this is reached only if rounding makes that
    // last comparison fail.
    return 10 * power * GridLines;
}

/// The scale and where it leaves the plot.
struct LineChart::Axis
{
    qreal Top;
    int Decimals;
    qreal LabelWidth;
    /// Half a label's height, which the plot leaves free above and below so that its end labels fit.
    qreal Half;
    QRectF Plot;

    // Values outside the scale are held to the plot's edges. Y grows downwards, so 0 lies at the
    // bottom and Top at the upper edge.
    qreal YOf(qreal value) const { return Plot.bottom() - Plot.height() * std::clamp(value / Top, 0.0, 1.0); }
};

LineChart::Axis LineChart::AxisOf() const
{
    const qreal top = ScaleTop(_maximum);
    const QFontMetricsF metrics(_font);
    // As many decimals as the step needs, and no more.
    const qreal step = top / GridLines;
    int decimals = 0;
    // A step of 25 needs no decimals, 2.5 needs one and 0.25 needs two, which is the limit. The
    // small tolerance absorbs the error of binary fractions.
    while (decimals < 2 &&
           std::abs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-6) {
        ++decimals;
    }
    qreal labelWidth = 0;
    // The widest label sets the column, as the top one need not be the widest once decimals and
    // digit shapes count.
    for (int line = 0; line <= GridLines; ++line) {
        labelWidth =
            std::max(labelWidth, metrics.horizontalAdvance(FormatFixed(top * line / GridLines, decimals)));
    }
    const qreal half = metrics.height() / 2;
    // The point radius is taken off the right side so that the dot of the last entry is not cut in
    // half.
    return {top, decimals, labelWidth, half,
            QRectF(labelWidth + LabelGap, half, width() - labelWidth - LabelGap - PointRadius,
                   height() - 2 * half)};
}

std::vector<PaintedText> LineChart::PaintedTexts() const
{
    const Axis axis = AxisOf();
    if (axis.Plot.width() <= 0 || axis.Plot.height() <= 0) {
        return {};
    }
    std::vector<PaintedText> labels;
    for (int line = 0; line <= GridLines; ++line) {
        const qreal value = axis.Top * line / GridLines;
        labels.push_back({FormatFixed(value, axis.Decimals), _font,
                          QRectF(0, axis.YOf(value) - axis.Half, axis.LabelWidth, 2 * axis.Half), _labelColor,
                          Qt::AlignRight | Qt::AlignVCenter});
    }
    return labels;
}

void LineChart::paint(QPainter* painter)
{
    const Axis axis = AxisOf();
    const QRectF& plot = axis.Plot;
    if (plot.width() <= 0 || plot.height() <= 0) {
        return;
    }
    const auto yOf = [&](qreal value) { return axis.YOf(value); };

    for (int line = 0; line <= GridLines; ++line) {
        const qreal y = yOf(axis.Top * line / GridLines);
        painter->setPen(QPen(_gridColor, 1));
        painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    // Labels and grid come before the entries, so an empty chart still shows its scale.
    for (const PaintedText& label : PaintedTexts()) {
        Paint(*painter, label);
    }

    const qsizetype count = _entries.size();
    if (count == 0) {
        return;
    }
    const auto xOf = [&](qsizetype index) {
        // A single entry would divide by zero here, so it goes to the right end. With 5 entries,
        // index 1 lies a quarter of the way across.
        return count == 1 ? plot.right()
                          : plot.left() + plot.width() * static_cast<qreal>(index) / (count - 1);
    };
    QPainterPath line;
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF point(xOf(i), yOf(_entries[i]));
        // The first entry only sets the starting point, so a single entry shows as a dot without a
        // line.
        i == 0 ? line.moveTo(point) : line.lineTo(point);
    }
    painter->setPen(QPen(_lineColor, LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(line);
    // The pen is turned off for the dots; otherwise the line's pen would outline them and make
    // them larger than their radius.
    painter->setPen(Qt::NoPen);
    painter->setBrush(_lineColor);
    for (qsizetype i = 0; i < count; ++i) {
        painter->drawEllipse(QPointF(xOf(i), yOf(_entries[i])), PointRadius, PointRadius);
    }
}

} // namespace kemu::ui
