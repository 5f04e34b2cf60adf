/*
 * Paints a ring with one pen in two strokes, the full circle as the track and then the arc for the
 * value. Each property's change signal asks for a repaint, which works out every measure from the
 * item's current size.
 */
#include "ui/kit/content/ProgressRing.h"

#include <QPainter>

#include <algorithm>

namespace kemu::ui {
namespace {

constexpr qreal ThicknessPerDiameter = 0.09;
// QPainter counts sixteenths of a degree, anticlockwise from three o'clock.
constexpr int FullTurn = 360 * 16;
constexpr int TwelveOClock = FullTurn / 4;

} // namespace

ProgressRing::ProgressRing(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitSize(Theme::RingSize, Theme::RingSize);
    for (const auto changed : {&ProgressRing::valueChanged, &ProgressRing::colorChanged,
                               &ProgressRing::endColorChanged, &ProgressRing::trackOpacityChanged}) {
        // A lambda, because `update` has a default argument that a direct connection couldn't
        // supply.
        connect(this, changed, this, [this] { update(); });
    }
}

void ProgressRing::paint(QPainter* painter)
{
    const qreal diameter = std::min(width(), height());
    const qreal thickness = diameter * ThicknessPerDiameter;
    // A point short of the edge, which would otherwise cut the antialiasing off.
    const qreal side = diameter - thickness - 1;
    // The pen reaches half its thickness to either side of the line, so a diameter of 100 gives a
    // thickness of 9 and a circle of 90.
    QRectF circle(0, 0, side, side);
    circle.moveCenter(boundingRect().center());

    QLinearGradient shade(circle.topLeft(), circle.bottomRight());
    shade.setStops({{0, _color}, {1, _endColor.isValid() ? _endColor : _color}});
    painter->setPen(QPen(shade, thickness, Qt::SolidLine, Qt::RoundCap));

    painter->setOpacity(_trackOpacity);
    painter->drawEllipse(circle);
    // Also false for NaN, which then leaves the bare track.
    if (_value > 0) {
        painter->setOpacity(1);
        // A negative span runs clockwise: 0.25 gives -1440, a quarter turn.
        painter->drawArc(circle, TwelveOClock, -qRound(std::min(_value, 1.0) * FullTurn));
    }
}

} // namespace kemu::ui
