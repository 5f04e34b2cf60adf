/*
 * Walks the item tree in drawing order, parents before children, then reverses the hits to put the
 * frontmost first.
 */
#include "ui/navigation/gestures/HitTest.h"

#include <algorithm>

namespace kemu::ui {
namespace {

void CollectBackToFront(QQuickItem& item, QPointF scenePosition, std::vector<QQuickItem*>& found)
{
    const bool isInside = item.contains(item.mapFromScene(scenePosition));
    // A clipping item hides whatever lies outside it, so its subtree is skipped. Without clipping,
    // children that overhang their parent are still searched.
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !isInside)) {
        return;
    }
    if (isInside) {
        found.push_back(&item);
    }
    auto children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto* child : children) {
        CollectBackToFront(*child, scenePosition, found);
    }
}

} // namespace

std::vector<QQuickItem*> ItemsAt(QQuickItem& root, QPointF scenePosition)
{
    std::vector<QQuickItem*> found;
    CollectBackToFront(root, scenePosition, found);
    std::ranges::reverse(found);
    return found;
}

} // namespace kemu::ui
