/*
 * Holds one cropping request at a time: the picture, the selection over it and the completion that
 * the opener waits on. The view reads the selection and sends gestures back through the invokable
 * methods.
 */
#pragma once

#include "ui/components/params/ImageCropperParam.h"
#include "ui/navigation/Panel.h"
#include "ui/screens/global/cropper/CropSelection.h"

namespace kemu::ui {

/// The screen behind `ImageCropper`. The picture stands still; the selection is moved and resized over it,
/// in the picture's pixels.
class PanelImageCropper : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(QImage, source, Source)
    KEMU_PROPERTY(QSize, sourceSize, SourceSize)
    KEMU_PROPERTY(bool, oval, Oval)
    Q_PROPERTY(QRectF selection READ Selection NOTIFY selectionChanged FINAL)

public:
    using Param = ImageCropperParam;
    static constexpr auto PanelName = Param::PanelName;

    QRectF Selection() const { return _selection.Rect(); }

    Q_INVOKABLE void MoveTo(QPointF topLeft);
    Q_INVOKABLE void DragCorner(Qt::Corner corner, QPointF position);
    Q_INVOKABLE void Scale(qreal factor);

    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Cancel();

signals:
    // Also sent on opening, as a new picture brings a new selection.
    void selectionChanged();

protected:
    void OnOpen(const PanelParam& param) override;
    void OnHidden() override;

private:
    QImage Cut() const;
    void Close();
    // Fails the waiting request and leaves an empty completion behind, so that calling it again
    // does not touch that request.
    void Abandon();

    CropSelection _selection;
    // The size of the result in pixels, however large the selection is.
    QSize _size;
    CompletionSource<QImage> _completion;
};

} // namespace kemu::ui
