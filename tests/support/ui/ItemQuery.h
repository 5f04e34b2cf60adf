#pragma once

#include <QQuickItem>

#include <optional>
#include <vector>

namespace kemu::test {

/// The shown items beneath `root` that `path` names, in reading order.
///
/// A path is object names joined by "/", each searched at any depth beneath the one before; a panel's name
/// names the panel. `row[2]` is the third match in reading order, or, when the matches are cells of one
/// view, the cell of model index 2; `row=Ren` is a match that shows the text "Ren". Items of covered panels
/// count only when no other matches.
std::vector<QQuickItem*> FindItems(QQuickItem& root, QStringView path);

/// The model index of a cell that a view or a repeater made, if `item` is one.
std::optional<int> CellIndex(QQuickItem& item);

/// A cell that waits in its view to be reused: it is not drawn, but still says that it is visible.
bool IsPooled(const QQuickItem& item);

/// Whether the item is such a cell or lies in one.
bool IsInPool(const QQuickItem* item);

/// Every text shown in and beneath `item`, in the order of declaration.
QStringList TextsOf(const QQuickItem& item);

/// The first text input in or beneath `item`, or null.
QQuickItem* EditorOf(QQuickItem& item);

/// What keeps a tap in the middle of `item` from reaching it, if anything does.
std::optional<QString> TapObstacle(QQuickItem& item);

/// Scrolls the views around `item` until its middle is in the middle of each that hid part of it.
void ScrollIntoView(const QQuickItem& item);

QPointF SceneCenter(const QQuickItem& item);

} // namespace kemu::test
