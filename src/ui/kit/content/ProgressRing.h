#pragma once

#include "ui/kit/theme/Theme.h"

#include <QQuickPaintedItem>

namespace kemu::ui {

/// An arc that runs clockwise from the top over a faint track of its own colour.
class ProgressRing : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// From 0 to 1. What lies outside is held to that range, and what is no number counts as 0.
    Q_PROPERTY(qreal value MEMBER _value NOTIFY valueChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
    /// When set, the arc shades from `color` to this colour.
    Q_PROPERTY(QColor endColor MEMBER _endColor NOTIFY endColorChanged)
    Q_PROPERTY(qreal trackOpacity MEMBER _trackOpacity NOTIFY trackOpacityChanged)

public:
    explicit ProgressRing(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void valueChanged();
    void colorChanged();
    void endColorChanged();
    void trackOpacityChanged();

private:
    qreal _value = 0;
    QColor _color = Theme::Action;
    QColor _endColor;
    qreal _trackOpacity = 0.25;
};

} // namespace kemu::ui
