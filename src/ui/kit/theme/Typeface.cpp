#include "ui/kit/theme/Typeface.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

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
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qreal widest = 0;
    for (qsizetype start = 0, end = breaks.toNextBoundary(); end > start;
         start = end, end = breaks.toNextBoundary()) {
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
    }
    return widest;
}

QString Typeface::BreakableAddress(const QString& address)
{
    QString breakable;
    breakable.reserve(address.size() + address.size() / 4);
    for (qsizetype index = 0; index < address.size(); ++index) {
        const QChar each = address[index];
        breakable.append(each);
        if (each == u'@' && index + 1 < address.size()) {
            breakable.append(QChar(0x200B));
        }
    }
    return breakable;
}

} // namespace kemu::ui
