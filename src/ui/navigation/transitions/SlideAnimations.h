#pragma once

#include "ui/navigation/transitions/TransitionAnimation.h"

#include <QEasingCurve>
#include <QQuickItem>

namespace kemu::ui {

/// Moves `base`, by default the whole layout, by its own width or height. Anchors and position stay as
/// they are: only the drawing is shifted.
class SlideAnimation : public kemu::ui::TransitionAnimation
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* base MEMBER _base FINAL)
    /// Optional: fades out as `base` leaves the view.
    Q_PROPERTY(QQuickItem* backdrop MEMBER _backdrop FINAL)
    Q_PROPERTY(QEasingCurve easing MEMBER _easing FINAL)
    Q_PROPERTY(double animationDurationSec MEMBER _animationDurationSec FINAL)

public:
    void Reset() override { MoveTo({}); }

protected:
    /// `From` and `To` count widths to the right and heights downward.
    struct Motion
    {
        QPointF From;
        QPointF To;
        double DurationSec = 0;
        QEasingCurve::Type Easing = QEasingCurve::Linear;
    };

    SlideAnimation(QString name, const Motion& motion, QObject* parent);

    Seconds Begin() override { return Seconds(_animationDurationSec); }
    void Draw(Seconds elapsed) override;
    void Finish() override { Reset(); }

    virtual void Shift(QPointF offset);
    static void ShiftItem(QQuickItem* item, QPointF offset);

private:
    QQuickItem* Base() const { return _base != nullptr ? _base : LayoutRoot(); }
    void MoveTo(QPointF position);

    QQuickItem* _base = nullptr;
    QQuickItem* _backdrop = nullptr;
    QEasingCurve _easing;
    double _animationDurationSec;
    QPointF _from;
    QPointF _to;
};

/// "SlideIn": enters from the right.
class SlideInAnimation : public kemu::ui::SlideAnimation
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SlideInAnimation(QObject* parent = nullptr);
};

/// "SlideOut": leaves to the right.
class SlideOutAnimation : public kemu::ui::SlideAnimation
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SlideOutAnimation(QObject* parent = nullptr);
};

/// "SlideUp": enters from below.
class SlideUpAnimation : public kemu::ui::SlideAnimation
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SlideUpAnimation(QObject* parent = nullptr);
};

/// "SlideDown": leaves downward.
class SlideDownAnimation : public kemu::ui::SlideAnimation
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SlideDownAnimation(QObject* parent = nullptr);
};

/// "SlideOutWithSceneBackground": leaves to the right together with `background`, an item outside `base`.
/// Both stay out of view until the panel is opened again.
class SlideOutWithSceneBackgroundAnimation : public kemu::ui::SlideAnimation
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* background MEMBER _background FINAL)

public:
    explicit SlideOutWithSceneBackgroundAnimation(QObject* parent = nullptr);

protected:
    void Finish() override {}
    void Shift(QPointF offset) override;

private:
    QQuickItem* _background = nullptr;
};

} // namespace kemu::ui
