#pragma once

#include "ui/kit/content/PaintedText.h"

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QVariantList>

namespace kemu::ui {

/// The days of a month as one painted grid of weeks from Sunday: each day's number, its mark or rating,
/// and a ring around today. Drawn at once, so that months scroll lightly.
class MonthGrid : public QQuickPaintedItem, public PaintsTexts
{
    Q_OBJECT
    QML_ELEMENT
    /// One map per cell, as `DayItem::ToMap` makes them; a day of 0 is a cell outside the month.
    Q_PROPERTY(QVariantList days MEMBER _days NOTIFY changed)
    Q_PROPERTY(int weeks MEMBER _weeks NOTIFY changed)
    Q_PROPERTY(QFont font MEMBER _font NOTIFY changed)
    Q_PROPERTY(QFont smallFont MEMBER _smallFont NOTIFY changed)
    Q_PROPERTY(QColor textColor MEMBER _textColor NOTIFY changed)
    Q_PROPERTY(QColor todayColor MEMBER _todayColor NOTIFY changed)
    Q_PROPERTY(QColor crossColor MEMBER _crossColor NOTIFY changed)

public:
    static constexpr int Columns = 7;

    explicit MonthGrid(QQuickItem* parent = nullptr);

    /// The cell under a point, from 0; -1 outside the grid.
    Q_INVOKABLE int CellAt(QPointF point) const;
    /// The top centre of a cell.
    Q_INVOKABLE QPointF CellTop(int cell) const;

    void paint(QPainter* painter) override;
    std::vector<PaintedText> PaintedTexts() const override;

signals:
    void changed();

private:
    QSizeF CellSize() const;

    QVariantList _days;
    int _weeks = 5;
    QFont _font;
    QFont _smallFont;
    QColor _textColor;
    QColor _todayColor;
    QColor _crossColor;
};

} // namespace kemu::ui
