#pragma once

#include "ui/kit/content/PaintedText.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QQuickPaintedItem>

namespace kemu::ui {

/// A line through one value per position, over a grid whose scale is rounded up from `maximum`.
/// Position 1 is at the left. Drawn with `QPainter`, so the software renderer shows it too.
class LineChart : public QQuickPaintedItem, public PaintsTexts
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> entries MEMBER _entries NOTIFY changed)
    /// The value that the scale must hold, which may lie above every entry while they rise.
    Q_PROPERTY(qreal maximum MEMBER _maximum NOTIFY changed)
    Q_PROPERTY(QColor lineColor MEMBER _lineColor NOTIFY changed)
    Q_PROPERTY(QColor gridColor MEMBER _gridColor NOTIFY changed)
    Q_PROPERTY(QColor labelColor MEMBER _labelColor NOTIFY changed)
    Q_PROPERTY(QFont font MEMBER _font NOTIFY changed)

public:
    /// Grid lines from 0 to the top of the scale.
    static constexpr int GridLines = 4;

    explicit LineChart(QQuickItem* parent = nullptr);

    /// The top of the scale: the smallest round step of `GridLines` that holds `maximum`.
    static qreal ScaleTop(qreal maximum);

    void paint(QPainter* painter) override;
    /// The scale's figures, beside its grid lines.
    std::vector<PaintedText> PaintedTexts() const override;

signals:
    void changed();

private:
    struct Axis;
    Axis AxisOf() const;

    QList<qreal> _entries;
    qreal _maximum = 0;
    QColor _lineColor;
    QColor _gridColor;
    QColor _labelColor;
    QFont _font;
};

} // namespace kemu::ui
