/*
 * Keeps one colour for each segment in a flat array, where `Index` turns a number and a ring into
 * a position. The setters write through `Assign` and emit `colorsChanged` only if it reports a
 * change, at most once a call and after the last write, so a listener sees the finished colours.
 */
#include "ui/screens/playdata/board/Board.h"

#include "domain/game/Segment.h"
#include "platform/Exception.h"
#include "platform/Text.h"

namespace kemu::ui {

int Board::Index(int number, Ring ring)
{
    if (number < 1 || number > Numbers) {
        throw ArgumentOutOfRange(u"The board has no number %1"_s.arg(number));
    }
    // Each number takes four places in a row: 20 with Double gives 19 * 4 + 1 = 77, and the bulls
    // follow at 80 and 81.
    return (number - 1) * RingCount + ring;
}

void Board::SetColorArea(const QColor& color, int number)
{
    // Triple is 0, so this is the first of the number's four adjacent places. A bad number throws
    // here, before a colour is touched.
    const auto first = static_cast<std::size_t>(Index(number, Triple));
    bool changed = false;
    for (std::size_t ring = 0; ring < RingCount; ++ring) {
        changed |= Assign(_colors.at(first + ring), color);
    }
    if (changed) {
        emit colorsChanged();
    }
}

void Board::SetColorAllSegments(const QColor& color)
{
    bool changed = false;
    for (auto& segment : _colors) {
        changed |= Assign(segment, color);
    }
    if (changed) {
        emit colorsChanged();
    }
}

void Board::SetColorSegment(const QColor& color, const domain::Segment& segment)
{
    if (segment.IsDBull()) {
        SetColorDBull(color);
    } else if (segment.IsSBull()) {
        SetColorBull(color);
    } else if (segment.IsTriple()) {
        SetColorTriple(color, segment.PositionCode);
    } else if (segment.IsDouble()) {
        SetColorDouble(color, segment.PositionCode);
    } else if (segment.IsOuter()) {
        SetColorSingleOut(color, segment.PositionCode);
    } else if (segment.IsIn()) {
        SetColorSingleIn(color, segment.PositionCode);
    }
}

QVariantList Board::Colors() const
{
    QVariantList colors;
    colors.reserve(SegmentCount);
    for (const auto& color : _colors) {
        colors.append(color);
    }
    return colors;
}

std::array<QColor, Board::SegmentCount> Board::Transparent()
{
    std::array<QColor, SegmentCount> colors;
    colors.fill(QColor(Qt::transparent));
    return colors;
}

void Board::Set(int index, const QColor& color)
{
    if (Assign(_colors.at(static_cast<std::size_t>(index)), color)) {
        emit colorsChanged();
    }
}

} // namespace kemu::ui
