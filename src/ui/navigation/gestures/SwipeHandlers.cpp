#include "ui/navigation/gestures/SwipeHandlers.h"

#include "ui/navigation/gestures/HitTest.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

#include <algorithm>

namespace kemu::ui {
namespace {

constexpr double MinimumBackSpeed = 10;
constexpr double MinimumCloseSpeed = 0.5;
/// A pointer that rests this long before it lifts has stopped moving.
constexpr quint64 RestMilliseconds = 100;

/// Flickable has no public C++ interface, so it is asked through its properties.
bool ScrollsAlong(const QQuickItem& item, Qt::Orientation axis)
{
    if (!item.inherits("QQuickFlickable") || !item.property("interactive").toBool()) {
        return false;
    }
    // The direction's two low bits are those of Qt::Orientation; without them, content that overflows
    // decides.
    const int direction = item.property("flickableDirection").toInt() & (Qt::Horizontal | Qt::Vertical);
    if (direction != 0) {
        return (direction & axis) != 0;
    }
    return axis == Qt::Horizontal ? item.property("contentWidth").toReal() > item.width()
                                  : item.property("contentHeight").toReal() > item.height();
}

bool IsDragging(const QObject* grabber)
{
    if (const auto* item = qobject_cast<const QQuickItem*>(grabber)) {
        return item->keepMouseGrab() || item->keepTouchGrab();
    }
    return grabber != nullptr && grabber->inherits("QQuickMultiPointHandler");
}

} // namespace

SwipeHandler::SwipeHandler(Qt::Orientation axis, QQuickItem* parent) : QQuickItem(parent), _axis(axis) {}

void SwipeHandler::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange) {
        return;
    }
    // Watching the window, the handler also sees the drags that start on a control.
    if (_watchedWindow) {
        _watchedWindow->removeEventFilter(this);
    }
    _watchedWindow = data.window;
    if (_watchedWindow) {
        _watchedWindow->installEventFilter(this);
    }
}

bool SwipeHandler::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        const auto& point = static_cast<QPointerEvent*>(event)->point(0);
        // Not scenePosition: until the window has seen a touch, that is its place on the screen.
        const QPointF position = point.position();
        _drag.reset();
        if (CanStartAt(position)) {
            _drag = Drag{.PointId = point.id(), .PressPosition = position, .Position = position, .Delta = {}};
        }
        break;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto& pointerEvent = *static_cast<QPointerEvent*>(event);
        const auto* point = _drag ? pointerEvent.pointById(_drag->PointId) : nullptr;
        if (point == nullptr) {
            break;
        }
        Move(pointerEvent, *point, *_drag);
        if (point->state() == QEventPoint::Released) {
            Release(pointerEvent, *std::exchange(_drag, std::nullopt));
        }
        break;
    }
    case QEvent::TouchCancel:
        _drag.reset();
        break;
    default:
        break;
    }
    return false;
}

bool SwipeHandler::CanStartAt(QPointF scenePosition)
{
    if (!isVisible()) {
        return false;
    }
    const auto items = ItemsAt(*window()->contentItem(), scenePosition);
    return std::ranges::find(items, this) != items.end() &&
           std::ranges::none_of(items, [this](const QQuickItem* item) { return ScrollsAlong(*item, _axis); });
}

void SwipeHandler::Move(QPointerEvent& event, const QEventPoint& point, Drag& drag)
{
    const QPointF position = point.position();
    if (position == drag.Position) {
        return;
    }
    // Judged by the position before this event, which the controls have had their chance to claim.
    const QPointF travelled = _axis == Qt::Horizontal ? drag.Position - drag.PressPosition
                                                      : (drag.Position - drag.PressPosition).transposed();
    if (!drag.IsClaimed && travelled.x() > QGuiApplication::styleHints()->startDragDistance() &&
        travelled.x() > std::abs(travelled.y()) && !IsDragging(event.exclusiveGrabber(point))) {
        // Taking the pointer cancels the press of the button on which the drag began.
        event.clearPassiveGrabbers(point);
        event.setExclusiveGrabber(point, this);
        drag.IsClaimed = true;
    }
    drag.Delta = position - std::exchange(drag.Position, position);
    drag.MovedAt = event.timestamp();
}

void SwipeHandler::Release(const QPointerEvent& event, const Drag& drag)
{
    const bool isMoving = event.timestamp() <= drag.MovedAt + RestMilliseconds;
    if (drag.IsClaimed && isMoving && IsSwipe(drag.PressPosition, drag.Delta)) {
        emit swiped();
    }
}

bool SwipeLeftHandler::IsSwipe(QPointF pressPosition, QPointF delta) const
{
    const int halfWidth = window()->width() / 2;
    return std::abs(delta.y()) <= _thresholdY && delta.x() >= MinimumBackSpeed &&
           pressPosition.x() < halfWidth;
}

bool SwipeDownHandler::IsSwipe(QPointF /*pressPosition*/, QPointF delta) const
{
    return std::abs(delta.x()) <= _thresholdX && delta.y() >= MinimumCloseSpeed;
}

} // namespace kemu::ui
