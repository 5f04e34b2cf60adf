#include "ui/kit/theme/Typeface.h"

#include <QFontMetricsF>

#include <algorithm>

namespace kemu::ui {

QFont Typeface::Font(int pixelSize, int weight, bool underline) const
{
    QFont font(Families);
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setUnderline(underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

qreal Typeface::WidestWord(const QString& text, int pixelSize, int weight) const
{
    const QFontMetricsF metrics(Font(pixelSize, weight));
    qreal widest = 0;
    for (const QString& word : text.simplified().split(u' ')) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

} // namespace kemu::ui
