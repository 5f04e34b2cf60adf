#pragma once

#include <QRectF>

namespace kemu::ui {

/// A rectangle of fixed proportions that never leaves a picture. Measures are the picture's pixels.
class CropSelection
{
public:
    CropSelection() = default;
    /// The largest one, centred.
    CropSelection(QSizeF picture, QSizeF proportions);

    QRectF Rect() const { return _rect; }

    void MoveTo(QPointF topLeft);
    /// Brings the corner as near to `position` as it can; the opposite one stays.
    void DragCorner(Qt::Corner corner, QPointF position);
    /// About its centre, as far as the picture's edges allow.
    void Scale(qreal factor);

private:
    /// The size of about that width that fits into `room` and is still large enough to be grabbed.
    QSizeF SizeFor(qreal width, QSizeF room) const;

    QSizeF _picture;
    QSizeF _largest;
    QRectF _rect;
};

} // namespace kemu::ui
