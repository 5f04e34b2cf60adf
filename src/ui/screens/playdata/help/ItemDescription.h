#pragma once

#include "ui/navigation/viewmodel/ViewModel.h"

#include <QColor>
#include <QPointF>

namespace kemu::ui {

/// A help bubble of one text beside the control that it explains. Its height fits the longest text that it
/// has shown and never shrinks, so that a bubble does not jump between helps.
///
/// Lay it out with `ItemDescriptionView { model: root.panel.itemDescription }` over the whole screen; the
/// view reports the height of its text through `textHeight`.
class ItemDescription : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(bool, shown, Shown)
    KEMU_PROPERTY(QString, description, Description)
    KEMU_PROPERTY(QColor, backgroundColor, BackgroundColor)
    KEMU_PROPERTY(QColor, frameColor, FrameColor)
    KEMU_PROPERTY(qreal, bubbleHeight, BubbleHeight)
    /// How far down the bubble's centre lies in the view's parent; across, the bubble keeps its place.
    KEMU_PROPERTY(qreal, centreY, CentreY)
    /// The height that the description needs, as the view lays it out.
    Q_PROPERTY(qreal textHeight READ TextHeight WRITE SetTextHeight NOTIFY textHeightChanged FINAL)

public:
    static constexpr qreal TextPadding = 20;
    static constexpr qreal Gap = 15;

    /// Shows `description` above the point, or below it when `isBottom`, half the bubble's height and `Gap`
    /// away. The point is that of the tapped control in the space of the view's parent.
    void ShowDescription(QPointF position, const QString& description, const QColor& backgroundColor,
                         const QColor& frameColor, bool isBottom);

    Q_INVOKABLE void Close() { SetShown(false); }

    qreal TextHeight() const { return _textHeight; }
    void SetTextHeight(qreal height);
    Q_SIGNAL void textHeightChanged();

private:
    void Fit();

    qreal _textHeight = 0;
    qreal _anchorY = 0;
    bool _isBottom = false;
};

} // namespace kemu::ui
