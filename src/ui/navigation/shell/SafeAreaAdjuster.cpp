#include "ui/navigation/shell/SafeAreaAdjuster.h"

#include "platform/ProcessState.h"
#include "platform/SystemWindow.h"

namespace kemu::ui {

void SafeAreaAdjuster::componentComplete()
{
    QQuickItem::componentComplete();
    const QRectF safe = Service<ISystemWindow>::Get().SafeArea();
    _anchors.setCoords(_left ? safe.left() : 0, _top ? safe.top() : 0, _right ? safe.right() : 1,
                       _bottom ? safe.bottom() : 1);
    if (auto* display = parentItem()) {
        connect(display, &QQuickItem::widthChanged, this, &SafeAreaAdjuster::Place);
        connect(display, &QQuickItem::heightChanged, this, &SafeAreaAdjuster::Place);
        Place();
    }
}

void SafeAreaAdjuster::Place()
{
    if (const auto* display = parentItem()) {
        const QRectF area = QTransform::fromScale(display->width(), display->height()).mapRect(_anchors);
        setPosition(area.topLeft());
        setSize(area.size());
    }
}

void NavigationBarAreaAdjuster::componentComplete()
{
    // From where the layout put it: placed at 400 from its parent's top, a bar at the bottom would rise into
    // view.
    constexpr int DistanceBelow = 400;
    if (_target != nullptr) {
        _target->setY(_target->y() + DistanceBelow);
    }
}

} // namespace kemu::ui
