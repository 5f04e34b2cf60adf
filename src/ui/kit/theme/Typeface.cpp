#include "ui/kit/theme/Typeface.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace kemu::ui {
namespace {

/// How many families a font names. Each time that a new copy of a font first meets a text, Qt works out the
/// substitutes of every family that it names, which for a language's sixteen families cost more than the
/// text's layout: once for each text item as it is made, and for each text that a painted item draws.
constexpr qsizetype NamedCount = 3;

} // namespace

QStringList Typeface::NamedFamilies() const
{
    return Families.first(std::min(Families.size(), NamedCount));
}

void Typeface::SubstituteUnnamed(const QStringList& families)
{
    if (families.size() > NamedCount) {
        QFont::insertSubstitutions(families[NamedCount - 1], families.mid(NamedCount));
    }
}

QFont Typeface::Font(int pixelSize, int weight, bool underline) const
{
    QFont font(NamedFamilies());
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

int Typeface::AddressSize(const QString& address, qreal width, int largest, int smallest, int weight) const
{
    const qsizetype at = address.lastIndexOf(u'@');
    const QStringList parts{address.left(at + 1), address.mid(at + 1)};
    int size = largest;
    for (; size > smallest; --size) {
        const QFontMetricsF metrics(Font(size, weight));
        if (std::ranges::all_of(
                parts, [&](const QString& part) { return metrics.horizontalAdvance(part) <= width; })) {
            break;
        }
    }
    return size;
}

QString Typeface::BreakableAddress(const QString& address)
{
    const qsizetype at = address.lastIndexOf(u'@');
    QString breakable;
    breakable.reserve(address.size() + 8);
    for (qsizetype index = 0; index < address.size(); ++index) {
        const QChar each = address[index];
        breakable.append(each);
        if (index + 1 == address.size()) {
            break;
        }
        if (index == at) {
            breakable.append(QChar(0x200B));
        } else if (!each.isLetterOrNumber() && each != u'.' && each != u'_' && each != u'+') {
            // The line breaker would break after a hyphen, a slash and the like, as in prose.
            breakable.append(QChar(0x2060));
        }
    }
    return breakable;
}

} // namespace kemu::ui
