/*
 * Moves and resizes a rectangle of fixed proportions within a picture. Each resize takes its size
 * from SizeFor, which keeps the proportions, and ends in MoveTo, which holds the rectangle within
 * the edges.
 */
#include "ui/screens/global/cropper/CropSelection.h"

#include <algorithm>

namespace kemu::ui {

namespace {

/// Of the largest selection.
constexpr qreal SmallestShare = 0.25;

} // namespace

// A picture of 400 by 300 with proportions 1:1 gives a largest selection of 300 by 300, starting
// at x = 50. The rectangle is built from _largest, which must therefore stay declared before it.
CropSelection::CropSelection(QSizeF picture, QSizeF proportions)
    : _picture(picture)
    , _largest(proportions.scaled(picture, Qt::KeepAspectRatio))
    , _rect({}, _largest)
{
    _rect.moveCenter(QRectF({}, picture).center());
}

void CropSelection::MoveTo(QPointF topLeft)
{
    // Rounding may leave the selection a trace larger than the picture; a negative slack would
    // give clamp an upper bound below its lower one.
    const QSizeF slack = (_picture - _rect.size()).expandedTo({0, 0});
    _rect.moveTo(std::clamp(topLeft.x(), 0.0, slack.width()), std::clamp(topLeft.y(), 0.0, slack.height()));
}

void CropSelection::DragCorner(Qt::Corner corner, QPointF position)
{
    const bool isLeft = corner == Qt::TopLeftCorner || corner == Qt::BottomLeftCorner;
    const bool isTop = corner == Qt::TopLeftCorner || corner == Qt::TopRightCorner;
    const QPointF fixed(isLeft ? _rect.right() : _rect.left(), isTop ? _rect.bottom() : _rect.top());
    const QSizeF room(isLeft ? fixed.x() : _picture.width() - fixed.x(),
                      isTop ? fixed.y() : _picture.height() - fixed.y());

    // The corner runs on the diagonal, so the pointer is projected onto it.
    const QPointF diagonal(isLeft ? -_largest.width() : _largest.width(),
                           isTop ? -_largest.height() : _largest.height());
    // With a largest size of 300 by 300 and the fixed corner at (0, 0), a pointer at (200, 100)
    // gives (60000 + 30000) / 180000 = 0.5, so a width of 150.
    const qreal share =
        QPointF::dotProduct(position - fixed, diagonal) / QPointF::dotProduct(diagonal, diagonal);

    _rect.setSize(SizeFor(share * _largest.width(), room));
    MoveTo(fixed - QPointF(isLeft ? _rect.width() : 0, isTop ? _rect.height() : 0));
}

void CropSelection::Scale(qreal factor)
{
    const QPointF center = _rect.center();
    _rect.setSize(SizeFor(_rect.width() * factor, _picture));
    _rect.moveCenter(center);
    MoveTo(_rect.topLeft());
}

QSizeF CropSelection::SizeFor(qreal width, QSizeF room) const
{
    // A pointer dragged past the fixed corner makes the width negative, and the smallest share
    // takes over.
    const QSizeF wanted = _largest * std::max(width / _largest.width(), SmallestShare);
    return wanted.boundedTo(_largest.scaled(room, Qt::KeepAspectRatio));
}

} // namespace kemu::ui
