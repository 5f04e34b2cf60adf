/*
 * Finds the Qt Quick items that a path names and tells whether a tap would reach them. FindItems
 * takes the path step by step: each step searches what is shown beneath the items found so far, by
 * object name and optionally by text or index, and sorts the matches by their place on screen.
 * CellOf and PickAt tie an index to a view's model. TapObstacle and ScrollIntoView then work on a
 * single item.
 */
#include "support/ui/ItemQuery.h"

#include "platform/Text.h"
#include "ui/navigation/PanelFrame.h"
#include "ui/navigation/gestures/HitTest.h"

#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kemu::test {
namespace {

// Goes by class name, as these classes are private to Qt Quick; inherits also accepts types
// derived from them.
bool IsEditor(const QQuickItem& item)
{
    return item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

/// Calls `visit` for every shown item beneath `parent`.
void ForEachShown(const QQuickItem& parent, const std::function<void(QQuickItem&)>& visit)
{
    for (auto* child : parent.childItems()) {
        // An item that fails this test is skipped with its whole subtree, as the children of a
        // transparent item still report their own opacity.
        if (child->isVisible() && child->opacity() > 0 && !IsPooled(*child)) {
            visit(*child);
            ForEachShown(*child, visit);
        }
    }
}

// Only the nearest panel frame counts, starting with the item itself; an item in no frame is not
// covered. A frame is taken as covered when its own contains rejects its centre.
bool IsInCoveredPanel(const QQuickItem* item)
{
    for (; item != nullptr; item = item->parentItem()) {
        if (const auto* frame = qobject_cast<const ui::PanelFrame*>(item)) {
            return !frame->contains(frame->boundingRect().center());
        }
    }
    return false;
}

/// The view that made `item` as one of its cells, and the cell's index in the view's model.
struct Cell
{
    const QObject* View = nullptr;
    int Index = -1;
};

std::optional<Cell> CellOf(QQuickItem& item)
{
    QQuickItem* parent = item.parentItem();
    if (parent == nullptr) {
        return std::nullopt;
    }
    QQuickItem* view = parent->parentItem();
    // An item view keeps its cells directly in its content item, so the view is the cell's
    // grandparent.
    if (view != nullptr && view->inherits("QQuickItemView") &&
        view->property("contentItem").value<QQuickItem*>() == parent) {
        int index = -1;
        // The cell's position is already in content coordinates, which indexAt expects. The centre
        // avoids an edge shared with a neighbour.
        QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, index),
                                  Q_ARG(qreal, item.x() + (item.width() / 2)),
                                  Q_ARG(qreal, item.y() + (item.height() / 2)));
        QQuickItem* cell = nullptr;
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, cell), Q_ARG(int, index));
        // Other items, such as a header, can lie in the content item too, so the view must confirm
        // that this one is its cell.
        return cell == &item ? std::optional(Cell{view, index}) : std::nullopt;
    }
    // A Repeater places its cells beside itself, under the same parent, so it is looked for among
    // the siblings.
    for (QQuickItem* repeater : parent->childItems()) {
        if (!repeater->inherits("QQuickRepeater")) {
            continue;
        }
        const int count = repeater->property("count").toInt();
        for (int index = 0; index < count; ++index) {
            QQuickItem* cell = nullptr;
            QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, cell), Q_ARG(int, index));
            if (cell == &item) {
                return Cell{repeater, index};
            }
        }
    }
    return std::nullopt;
}

/// The match at `index`: the cell of that model index when every match is a cell of one view, as the
/// order on screen need not be the model's (a grid with uneven rows); else the match at that place.
std::vector<QQuickItem*> PickAt(const std::vector<QQuickItem*>& found, std::size_t index)
{
    std::vector<std::optional<Cell>> cells;
    cells.reserve(found.size());
    for (QQuickItem* item : found) {
        cells.push_back(CellOf(*item));
    }
    const bool oneView = !cells.empty() && std::ranges::all_of(cells, [&](const std::optional<Cell>& cell) {
        return cell && cell->View == cells.front()->View;
    });
    if (!oneView) {
        return index < found.size() ? std::vector{found[index]} : std::vector<QQuickItem*>();
    }
    // If the matches are cells 3, 4 and 5 of a list, index 4 gives the second of them and index 0
    // gives nothing.
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (std::cmp_equal(cells[i]->Index, index)) {
            return {found[i]};
        }
    }
    return {};
}

// A step is a name, a name with an index as in row[2], or a name with a text as in row=Hello;
// captures 1, 2 and 3 hold the name, index and text. FindItems splits the path at slashes first,
// so a text cannot contain one.
std::vector<QQuickItem*> FindStep(const std::vector<QQuickItem*>& parents, const QString& step)
{
    // A text may run over several lines; a step that is not of this form names nothing.
    static const QRegularExpression Syntax(uR"(\A([^[=]+)(?:\[(\d+)\]|=(.*))?\z)"_s,
                                           QRegularExpression::DotMatchesEverythingOption);
    const auto parts = Syntax.match(step);
    if (!parts.hasMatch()) {
        throw std::invalid_argument("\"" + step.toStdString() + "\" is not a step of a path.");
    }
    const QString name = parts.captured(1);

    std::vector<QQuickItem*> found;
    for (const auto* parent : parents) {
        ForEachShown(*parent, [&](QQuickItem& item) {
            if (item.objectName() == name &&
                (!parts.hasCaptured(3) || TextsOf(item).contains(parts.captured(3)))) {
                found.push_back(&item);
            }
        });
    }
    // Covered matches give way to uncovered ones. When all are covered they stay, so that
    // TapObstacle can still report the reason.
    if (!std::ranges::all_of(found, IsInCoveredPanel)) {
        std::erase_if(found, IsInCoveredPanel);
    }
    // Orders by the top left corner in the scene, rows first; the stable sort keeps items at the
    // same corner in the order they were found.
    std::ranges::stable_sort(found, {}, [](const QQuickItem* item) {
        const QPointF corner = item->mapToScene({});
        return std::pair(corner.y(), corner.x());
    });
    if (!parts.hasCaptured(2)) {
        return found;
    }
    return PickAt(found, parts.captured(2).toUInt());
}

struct Axis
{
    const char* Position;
    const char* Origin;
    const char* ContentLength;
};

// Leaves the view alone if the item already fits or the content is no longer than the view.
// Otherwise it centres the item: at position 100 in a view of 300, an item of length 50 starting
// at 400 gives 100 + 400 - 125 = 375. The clamp starts at the origin because a list's content need
// not begin at zero.
void ScrollAlong(QQuickItem& view, const Axis& axis, qreal start, qreal length, qreal viewLength)
{
    const qreal origin = view.property(axis.Origin).toReal();
    const qreal range = view.property(axis.ContentLength).toReal() - viewLength;
    if (range > 0 && (start < 0 || start + length > viewLength)) {
        const qreal centered = view.property(axis.Position).toReal() + start + ((length - viewLength) / 2);
        view.setProperty(axis.Position, std::clamp(centered, origin, origin + range));
    }
}

} // namespace

std::optional<int> CellIndex(QQuickItem& item)
{
    const auto cell = CellOf(item);
    return cell ? std::optional(cell->Index) : std::nullopt;
}

// Tells whether a list that reuses its cells has set this one aside. Such a cell remains a child
// of the content item, but the view no longer returns it for its own position. The header and
// footer are ruled out first, as they are children there without being cells.
bool IsPooled(const QQuickItem& item)
{
    QQuickItem* view = item.parentItem() == nullptr ? nullptr : item.parentItem()->parentItem();
    if (view == nullptr || !view->inherits("QQuickListView") || !view->property("reuseItems").toBool()) {
        return false;
    }
    const auto part = [view](const char* name) { return view->property(name).value<QQuickItem*>(); };
    if (item.parentItem() != part("contentItem") || &item == part("headerItem") ||
        &item == part("footerItem")) {
        return false;
    }
    QQuickItem* cell = nullptr;
    QMetaObject::invokeMethod(view, "itemAt", Q_RETURN_ARG(QQuickItem*, cell),
                              Q_ARG(qreal, item.x() + item.width() / 2),
                              Q_ARG(qreal, item.y() + item.height() / 2));
    return cell != &item;
}

// The items inside a pooled cell do not count as pooled themselves, so the ancestors are checked
// as well.
bool IsInPool(const QQuickItem* item)
{
    for (; item != nullptr; item = item->parentItem()) {
        if (IsPooled(*item)) {
            return true;
        }
    }
    return false;
}

std::vector<QQuickItem*> FindItems(QQuickItem& root, QStringView path)
{
    // The root is only where the search starts and is never a match itself. A step without matches
    // leaves nothing for the next to search, so the result is empty.
    std::vector<QQuickItem*> found{&root};
    for (const auto step : path.split(u'/')) {
        found = FindStep(found, step.toString());
    }
    return found;
}

QStringList TextsOf(const QQuickItem& item)
{
    QStringList texts;
    const auto collect = [&](const QQuickItem& each) {
        const bool drawsText = each.inherits("QQuickText") || IsEditor(each);
        // As a reader sees it: a zero-width space only marks where a line may break.
        QString text = drawsText ? each.property("text").toString() : QString();
        text.remove(QChar(0x200B));
        // Icons are characters of a font's private-use area.
        if (!text.isEmpty() && QChar::category(text.toUcs4().front()) != QChar::Other_PrivateUse) {
            texts.append(text);
        }
    };
    // The item's own text comes first, since ForEachShown visits only what lies beneath it.
    collect(item);
    ForEachShown(item, collect);
    return texts;
}

// Searches depth first and returns the item itself if it is an editor, else the first one among
// its visible children, or null.
QQuickItem* EditorOf(QQuickItem& item)
{
    QQuickItem* editor = IsEditor(item) ? &item : nullptr;
    for (auto* child : item.childItems()) {
        if (editor == nullptr && child->isVisible()) {
            editor = EditorOf(*child);
        }
    }
    return editor;
}

// Gives nothing when a tap at the item's centre would reach it, else the reason as the end of a
// sentence. The item must be in a window.
std::optional<QString> TapObstacle(QQuickItem& item)
{
    if (!item.isEnabled()) {
        return u"is disabled"_s;
    }
    if (IsInCoveredPanel(&item)) {
        return u"is covered by another panel"_s;
    }
    auto& root = *item.window()->contentItem();
    if (root.contains(SceneCenter(item))) {
        // Hits are taken from the top down, so whatever comes before the item lies over it. The
        // item's own descendants do not count as obstacles.
        for (const auto* hit : ui::ItemsAt(root, SceneCenter(item))) {
            if (hit == &item) {
                return std::nullopt;
            }
            if (IsInPool(hit)) {
                continue;
            }
            // A text listens for taps on links and lets all others through.
            if (hit->acceptedMouseButtons() != Qt::NoButton && !hit->inherits("QQuickText") &&
                !item.isAncestorOf(hit)) {
                return u"is covered by %1 %2"_s.arg(QLatin1StringView(hit->metaObject()->className()),
                                                    hit->objectName());
            }
        }
    }
    return u"is out of view"_s;
}

void ScrollIntoView(const QQuickItem& item)
{
    for (auto* view = item.parentItem(); view != nullptr; view = view->parentItem()) {
        if (view->inherits("QQuickFlickable") && view->property("interactive").toBool()) {
            // Mapped afresh for each view, from the innermost outwards, so that it includes the
            // scrolling just done further in.
            const QRectF area = item.mapRectToItem(view, item.boundingRect());
            ScrollAlong(*view, {"contentX", "originX", "contentWidth"}, area.x(), area.width(),
                        view->width());
            ScrollAlong(*view, {"contentY", "originY", "contentHeight"}, area.y(), area.height(),
                        view->height());
        }
    }
}

QPointF SceneCenter(const QQuickItem& item)
{
    return item.mapToScene({item.width() / 2, item.height() / 2});
}

} // namespace kemu::test
