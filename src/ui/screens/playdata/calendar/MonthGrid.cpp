/*
 * Paints a month as a grid of seven columns and converts between points and cells for the code
 * that handles taps. Both paint and PaintedTexts walk the day maps by index, skip cells whose day
 * is 0 or less, and place everything from CellTop, so their boxes must be computed alike for
 * rings, marks and numbers to line up. The paint pass draws rings and marks first and the texts
 * last.
 */
#include "ui/screens/playdata/calendar/MonthGrid.h"

#include "platform/Text.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kemu::ui {
namespace {

constexpr qreal TopMargin = 4;
constexpr qreal DayBox = 32;
constexpr qreal MarkSize = 16;
constexpr qreal RingWidth = 2;

void PaintCheck(QPainter& painter, QPointF centre, const QColor& color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(centre, MarkSize / 2, MarkSize / 2);
    QPainterPath tick;
    // The tick is laid out in offsets from the centre that stay inside the disc's radius of 8.
    tick.moveTo(centre + QPointF(-3.5, 0));
    tick.lineTo(centre + QPointF(-1, 2.5));
    tick.lineTo(centre + QPointF(3.8, -2.5));
    painter.setPen(QPen(QColor(Qt::white), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

void PaintCross(QPainter& painter, QPointF centre, const QColor& color)
{
    painter.setPen(QPen(color, 1.5));
    painter.setBrush(Qt::NoBrush);
    // The radius shrinks by half of the 1.5 wide pen, so the ring's outer edge has the same size
    // as the filled check disc.
    painter.drawEllipse(centre, MarkSize / 2 - 0.75, MarkSize / 2 - 0.75);
    const qreal arm = 3;
    painter.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
}

} // namespace

MonthGrid::MonthGrid(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The properties write straight to their members, so this signal is what causes a repaint
    // after a change.
    connect(this, &MonthGrid::changed, this, [this] { update(); });
}

QSizeF MonthGrid::CellSize() const
{
    // At least one week is assumed here, which keeps the height from being divided by zero.
    return {width() / Columns, height() / std::max(_weeks, 1)};
}

int MonthGrid::CellAt(QPointF point) const
{
    const QSizeF cell = CellSize();
    if (!boundingRect().contains(point) || cell.isEmpty()) {
        return -1;
    }
    // The bounding rectangle contains its own right and bottom edges. At x equal to the width the
    // division gives 7, which is held to column 6 rather than running into the next week.
    const int column = std::min(static_cast<int>(point.x() / cell.width()), Columns - 1);
    const int row = std::min(static_cast<int>(point.y() / cell.height()), _weeks - 1);
    return row * Columns + column;
}

QPointF MonthGrid::CellTop(int cell) const
{
    const QSizeF size = CellSize();
    const int week = cell / Columns;
    // Half a column is added to reach the middle: cell 9 is column 2 of week 1, so its x is 2.5
    // cell widths and its y one cell height.
    return {(cell % Columns + 0.5) * size.width(), week * size.height()};
}

void MonthGrid::paint(QPainter* painter)
{
    // The shorter of the two bounds wins, so a list of 42 days with five weeks stops after 35
    // cells, and a short list is not read past its end.
    const auto cells = std::min<qsizetype>(_days.size(), static_cast<qsizetype>(_weeks) * Columns);
    for (qsizetype index = 0; index < cells; ++index) {
        const QVariantMap day = _days[index].toMap();
        if (day.value(u"day"_s).toInt() <= 0) {
            continue;
        }
        const QPointF top = CellTop(static_cast<int>(index));
        const QRectF box(top.x() - DayBox / 2, top.y() + TopMargin, DayBox, DayBox);
        if (day.value(u"today"_s).toBool()) {
            painter->setPen(QPen(_todayColor, RingWidth));
            painter->setBrush(Qt::NoBrush);
            // A pen draws centred on its path, so moving the ellipse in by half the ring's width
            // keeps the whole ring within the day box.
            painter->drawEllipse(box.adjusted(RingWidth / 2, RingWidth / 2, -RingWidth / 2, -RingWidth / 2));
        }
        // The centre of the mark lies one mark radius plus a gap of 2 under the day box.
        const QPointF below(top.x(), box.bottom() + MarkSize / 2 + 2);
        if (day.value(u"check"_s).toBool()) {
            PaintCheck(*painter, below, day.value(u"checkColor"_s).value<QColor>());
        } else if (day.value(u"cross"_s).toBool()) {
            PaintCross(*painter, below, _crossColor);
        }
    }
    for (const PaintedText& text : PaintedTexts()) {
        Paint(*painter, text);
    }
}

std::vector<PaintedText> MonthGrid::PaintedTexts() const
{
    std::vector<PaintedText> texts;
    const QSizeF size = CellSize();
    const auto cells = std::min<qsizetype>(_days.size(), static_cast<qsizetype>(_weeks) * Columns);
    for (qsizetype index = 0; index < cells; ++index) {
        const QVariantMap day = _days[index].toMap();
        const int number = day.value(u"day"_s).toInt();
        if (number <= 0) {
            continue;
        }
        const QPointF top = CellTop(static_cast<int>(index));
        const QRectF box(top.x() - DayBox / 2, top.y() + TopMargin, DayBox, DayBox);
        texts.push_back({QString::number(number), _font, box, _textColor});
        if (const QString value = day.value(u"value"_s).toString(); !value.isEmpty()) {
            // The rating takes the full width of the cell, not just the day box, and lies in the
            // strip where the other calendars have their marks.
            texts.push_back({value, _smallFont,
                             QRectF(top.x() - size.width() / 2, box.bottom(), size.width(), MarkSize + 4),
                             day.value(u"valueColor"_s).value<QColor>()});
        }
    }
    return texts;
}

} // namespace kemu::ui
