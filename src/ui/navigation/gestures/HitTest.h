#pragma once

#include <QQuickItem>

#include <vector>

namespace kemu::ui {

/// The visible, enabled items of `root` that a pointer at `scenePosition` can reach, frontmost first.
std::vector<QQuickItem*> ItemsAt(QQuickItem& root, QPointF scenePosition);

} // namespace kemu::ui
