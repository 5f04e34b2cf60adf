/*
 * Fits the bubble both when a help is shown and when the view reports a new text height, because
 * the text may be laid out after the show.
 */
#include "ui/screens/playdata/help/ItemDescription.h"

#include <algorithm>

namespace kemu::ui {

void ItemDescription::ShowDescription(QPointF position, const QString& description,
                                      const QColor& backgroundColor, const QColor& frameColor, bool isBottom)
{
    _anchorY = position.y();
    _isBottom = isBottom;
    SetDescription(description);
    SetBackgroundColor(backgroundColor);
    SetFrameColor(frameColor);
    SetShown(true);
    Fit();
}

void ItemDescription::SetTextHeight(qreal height)
{
    if (Assign(_textHeight, height)) {
        emit textHeightChanged();
        if (Shown()) {
            Fit();
        }
    }
}

void ItemDescription::Fit()
{
    // With 120 standing, a text of 60 needs 80 and leaves 120; one of 130 raises it to 150.
    SetBubbleHeight(std::max(BubbleHeight(), _textHeight + TextPadding));
    const qreal offset = BubbleHeight() / 2 + Gap;
    SetCentreY(_isBottom ? _anchorY + offset : _anchorY - offset);
}

} // namespace kemu::ui
