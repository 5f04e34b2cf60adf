/*
 * Lets the player place a selection over a picture and answers the opener through a completion.
 * OnOpen takes over the request, the gestures change the CropSelection and signal the view, and
 * Confirm answers with the cut picture. Cancelling, hiding the panel or opening it anew fails a
 * request that is still waiting with CropImageFailed.
 */
#include "ui/screens/global/cropper/PanelImageCropper.h"

#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/pictures/CropImageFailed.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

#include <QPainter>

namespace kemu::ui {

namespace {

/// The pixels nearest to `area`: at least one, and none outside the picture.
QRect PixelsOf(const QRectF& area, QSize picture)
{
    // In a picture 100 wide, a width of 99.5 at x = 0.5 rounds to 100 pixels at x = 1; the slack
    // of 0 then brings x back to 0.
    const QSize size = area.size().toSize().expandedTo({1, 1}).boundedTo(picture);
    const QSize slack = picture - size;
    return {QPoint(std::min(qRound(area.x()), slack.width()), std::min(qRound(area.y()), slack.height())),
            size};
}

} // namespace

void PanelImageCropper::MoveTo(QPointF topLeft)
{
    _selection.MoveTo(topLeft);
    emit selectionChanged();
}

void PanelImageCropper::DragCorner(Qt::Corner corner, QPointF position)
{
    _selection.DragCorner(corner, position);
    emit selectionChanged();
}

void PanelImageCropper::Scale(qreal factor)
{
    _selection.Scale(factor);
    emit selectionChanged();
}

void PanelImageCropper::Confirm()
{
    // Cut before the closing starts, because OnHidden empties the source.
    const QImage result = Cut();
    // Taken out before the closing, so that Abandon in OnHidden finds an empty completion and
    // cannot fail this request first.
    const auto completion = std::exchange(_completion, {});
    Close();
    completion.TrySetResult(result);
}

void PanelImageCropper::Cancel()
{
    Close();
    Abandon();
}

void PanelImageCropper::OnOpen(const PanelParam& param)
{
    const auto& crop = RequireParam<Param>(param);
    // Comes before the new completion is stored, or it would fail the new request instead of the
    // old one.
    Abandon();
    _completion = crop.Completion;
    _size = crop.Size;
    // An oval is selected as a circle, whatever the proportions of the requested size.
    _selection = CropSelection(crop.Source.size(), crop.IsOval ? QSize(1, 1) : crop.Size);
    SetSource(crop.Source);
    SetSourceSize(crop.Source.size());
    SetOval(crop.IsOval);
    emit selectionChanged();
}

void PanelImageCropper::OnHidden()
{
    SetSource({});
    Abandon();
}

// Painted onto a fresh picture, so that none of the file's metadata is uploaded with it.
QImage PanelImageCropper::Cut() const
{
    const QImage piece = _source.copy(PixelsOf(Selection(), _source.size()))
                             .scaled(_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage result(_size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, and an ellipse leaves the corners unpainted.
    result.fill(Qt::transparent);
    {
        // The block ends the painter before the result is converted.
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The piece has the size of the result and the brush starts at its origin, so the pixels
        // land unshifted.
        painter.setBrush(piece);
        if (_oval) {
            painter.drawEllipse(result.rect());
        } else {
            painter.drawRect(result.rect());
        }
    }
    return result.convertToFormat(QImage::Format_RGBA8888);
}

void PanelImageCropper::Close()
{
    Forget(Panels().CloseAsync(Name(), Transitions::SlideDown));
}

void PanelImageCropper::Abandon()
{
    std::exchange(_completion, {}).TrySetException(std::make_exception_ptr(CropImageFailed()));
}

} // namespace kemu::ui
