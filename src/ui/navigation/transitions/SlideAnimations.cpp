/*
 * Slides items in and out by a translation added to their drawing. Draw turns elapsed time into a
 * position counted in widths and heights, MoveTo fades the backdrop and converts the position to
 * item units, and Shift applies it. Reset takes the same path with a zero position, which also
 * makes the backdrop opaque again.
 */
#include "ui/navigation/transitions/SlideAnimations.h"

#include "platform/Text.h"
#include "ui/navigation/transitions/TransitionNames.h"

#include <QMatrix4x4>

namespace kemu::ui {
namespace {

constexpr QPointF InView(0, 0);
constexpr QPointF Right(1, 0);
constexpr QPointF Below(0, 1);

/// The one translation that all slides of an item share.
class SlideOffset final : public QQuickTransform
{
public:
    // Reuses the item's existing translation, found among its QObject children. One transform per
    // animation would add up: an offset left by a slide out would still apply during the next
    // slide in. The cast is dynamic because the class has no Q_OBJECT.
    static SlideOffset& Of(QQuickItem& item)
    {
        for (auto* child : item.children()) {
            if (auto* offset = dynamic_cast<SlideOffset*>(child)) {
                return *offset;
            }
        }
        return *new SlideOffset(item);
    }

    void Set(QPointF offset)
    {
        _offset = offset;
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override { matrix->translate(QVector3D(_offset)); }

private:
    // The item is the QObject parent, so it owns the transform and Of can find it again.
    explicit SlideOffset(QQuickItem& item) : QQuickTransform(&item) { appendToItem(&item); }

    QPointF _offset;
};

} // namespace

SlideAnimation::SlideAnimation(QString name, const Motion& motion, QObject* parent)
    : TransitionAnimation(std::move(name), parent)
    , _easing(motion.Easing)
    , _animationDurationSec(motion.DurationSec)
    , _from(motion.From)
    , _to(motion.To)
{}

void SlideAnimation::Draw(Seconds elapsed)
{
    // A duration of zero jumps straight to the end position instead of dividing by zero.
    const double progress = _animationDurationSec > 0 ? elapsed.count() / _animationDurationSec : 1;
    MoveTo(_from + (_to - _from) * _easing.valueForProgress(progress));
}

void SlideAnimation::MoveTo(QPointF position)
{
    if (_backdrop != nullptr) {
        // The built-in motions run along one axis, so the length is the fraction out of view: at
        // (0.25, 0) the opacity is 0.75.
        _backdrop->setOpacity(1 - position.manhattanLength());
    }
    if (const auto* base = Base()) {
        // The size is read at each step, so a resize during the slide is followed. For a base 400
        // wide, Right gives an offset of 400.
        Shift({position.x() * base->width(), position.y() * base->height()});
    }
}

void SlideAnimation::Shift(QPointF offset)
{
    ShiftItem(Base(), offset);
}

void SlideAnimation::ShiftItem(QQuickItem* item, QPointF offset)
{
    if (item != nullptr) {
        SlideOffset::Of(*item).Set(offset);
    }
}

SlideInAnimation::SlideInAnimation(QObject* parent)
    : SlideAnimation(Transitions::SlideIn, {Right, InView, 0.3, QEasingCurve::OutSine}, parent)
{}

SlideOutAnimation::SlideOutAnimation(QObject* parent)
    : SlideAnimation(Transitions::SlideOut, {InView, Right, 0.3, QEasingCurve::OutCubic}, parent)
{}

SlideUpAnimation::SlideUpAnimation(QObject* parent)
    : SlideAnimation(Transitions::SlideUp, {Below, InView, 0.2, QEasingCurve::OutSine}, parent)
{}

SlideDownAnimation::SlideDownAnimation(QObject* parent)
    : SlideAnimation(Transitions::SlideDown, {InView, Below, 0.2, QEasingCurve::InSine}, parent)
{}

SlideOutWithSceneBackgroundAnimation::SlideOutWithSceneBackgroundAnimation(QObject* parent)
    : SlideAnimation(Transitions::SlideOutWithSceneBackground, {InView, Right, 0.5, QEasingCurve::InSine},
                     parent)
{}

void SlideOutWithSceneBackgroundAnimation::Shift(QPointF offset)
{
    SlideAnimation::Shift(offset);
    // Uses the offset computed from the base's size, not the background's own, so that both move
    // in step.
    ShiftItem(_background, offset);
}

} // namespace kemu::ui
