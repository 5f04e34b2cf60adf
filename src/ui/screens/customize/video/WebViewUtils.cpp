/*
 * Turns an item's place in its window into distances from the four window edges, scaled from
 * points to device pixels.
 */
#include "ui/screens/customize/video/WebViewUtils.h"

#include "platform/Checked.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace kemu::ui::WebViewUtils {

Margins ToMargins(const QQuickItem& rectangle)
{
    const QQuickWindow& window = Require(rectangle.window());
    const QRectF area = rectangle.mapRectToScene(rectangle.boundingRect());
    // At a ratio of 1.5 in a window 100 points high, an item's top of 11 gives 150 - 133 = 17,
    // where a direct cut would give 16.
    const auto pixels = [&window](qreal points) {
        return SaturateCast<int>(points * window.effectiveDevicePixelRatio());
    };
    // Fractions are cut off towards the window's bottom left.
    return {
        .Left = pixels(area.left()),
        .Top = pixels(window.height()) - pixels(window.height() - area.top()),
        .Right = pixels(window.width()) - pixels(area.right()),
        .Bottom = pixels(window.height() - area.bottom()),
    };
}

} // namespace kemu::ui::WebViewUtils
