#include "ui/components/rank/GradientText.h"

#include "ui/kit/theme/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kemu::ui {

GradientText::GradientText(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &GradientText::lookChanged, this, &QQuickItem::polish);
}

void GradientText::updatePolish()
{
    _font = Theme::CurrentTypeface().Font(std::max(_size, 1), QFont::Bold);
    update();
}

void GradientText::paint(QPainter* painter)
{
    QPainterPath letters;
    letters.addText(0, 0, _font, _text);
    letters.translate(boundingRect().center() - letters.boundingRect().center());

    // Slanted so that the top right corner lies a third of the way, and the bottom left two thirds.
    QLinearGradient shade(0, 0, 0.6, 1.2);
    shade.setCoordinateMode(QGradient::ObjectMode);
    shade.setStops({{0, _gradient.Start}, {1, _gradient.End}});
    painter->fillPath(letters, shade);
}

std::vector<PaintedText> GradientText::PaintedTexts() const
{
    if (_text.isEmpty()) {
        return {};
    }
    return {{_text, _font, boundingRect(), _gradient.Start}};
}

} // namespace kemu::ui
