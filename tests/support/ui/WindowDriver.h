#pragma once

#include "support/platform/Testing.h"
#include "support/ui/AnimationClock.h"
#include "support/ui/PointerInput.h"
#include "support/ui/WarningTrap.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <source_location>
#include <stdexcept>

namespace kemu::test {

/// The driver could not do what it was asked to. Left uncaught, it ends and fails the test.
class DriverError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Names an item (see `FindItems`) and remembers the line of the test that does.
struct ItemPath
{
    // NOLINTBEGIN(google-explicit-constructor)
    ItemPath(QString path, std::source_location where = std::source_location::current())
        : Path(std::move(path))
        , Where(where)
    {}
    ItemPath(const char* path, std::source_location where = std::source_location::current())
        : ItemPath(QString::fromUtf8(path), where)
    {}
    // NOLINTEND(google-explicit-constructor)

    QString Path;
    std::source_location Where;
};

/// Works a window as a player would, through real input events.
///
/// Every action ends with `Settle`, so the next line can look at the result. Time is moved, never waited
/// for, and stands still while a request is under way, unless it goes on for so long that only the app's own
/// time-out can end it.
class WindowDriver
{
public:
    /// Scrolls the item into view and taps its middle, and says where that lay in the window. Refuses one
    /// that stays hidden, disabled or covered.
    QPointF Tap(const ItemPath& path, Pointer pointer = Pointer::Mouse);
    /// A tap at a point of the window, whatever lies there.
    void TapAt(QPointF position, Pointer pointer = Pointer::Mouse);

    /// Taps the text input in the item and replaces its text, key by key. The input keeps the focus.
    void Type(const ItemPath& path, const QString& text);
    /// `Type`, then ends the editing.
    void Fill(const ItemPath& path, const QString& text);
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// From the item's middle; the pointer rests before it lifts, so nothing is flung.
    void Drag(const ItemPath& path, QPointF distance, Pointer pointer = Pointer::Mouse);
    /// From the item's middle; the pointer lifts while it moves.
    void Flick(const ItemPath& path, QPointF distance, Pointer pointer = Pointer::Mouse);
    /// Presses at the first point, passes through the others and lifts at the last.
    void Stroke(const std::vector<QPointF>& points, Pointer pointer = Pointer::Mouse);
    void SwipeBack();
    void SwipeDown();

    /// Pages through a virtualised list from its start until the item exists, and scrolls it into view.
    void ScrollTo(const ItemPath& list, const ItemPath& path);

    /// The one shown item of that name.
    QQuickItem& Item(const ItemPath& path);
    bool IsShown(const ItemPath& path) { return Count(path) > 0; }
    int Count(const ItemPath& path);
    bool IsEnabled(const ItemPath& path) { return Item(path).isEnabled(); }
    /// Every text that the item shows; `Text` joins them with line breaks.
    QStringList Texts(const ItemPath& path);
    QString Text(const ItemPath& path) { return Texts(path).join(u'\n'); }

    void WaitFor(const ItemPath& path);
    void WaitUntilGone(const ItemPath& path);
    void WaitUntil(const std::function<bool()>& condition,
                   std::source_location where = std::source_location::current());

    /// Waits for requests and background work, and moves time until transitions and short animations end.
    void Settle();
    /// Moves time on even while a request is under way: the way to make one time out.
    void Advance(Duration duration);
    /// Switched off, `Settle` and the waits go on without the answers: for acting in the middle of a request.
    void SetWaitsForRequests(bool waits) { _waitsForRequests = waits; }
    /// The real time that the driver grants requests and background work at one wait, before it gives up and
    /// names what is still under way.
    void SetWorkPatience(Duration patience) { _workPatience = patience; }

    QImage Screenshot();
    QQuickWindow& Window() const { return *_window; }

protected:
    WindowDriver() = default;
    ~WindowDriver() = default;

    /// Starts driving a window that has been shown.
    void Attach(QQuickWindow& window);

private:
    void Render();
    void Step(Duration duration);
    bool AwaitRealTimeWork();
    bool PassTimeUntil(const std::function<bool()>& condition, Duration limit);
    bool IsInTransition() const;
    QQuickItem& Reach(const ItemPath& path, QQuickItem* (*choosePart)(QQuickItem&) = nullptr);
    void SendStroke(const std::vector<QPointF>& points, Pointer pointer, bool rests);
    void Await(const std::function<bool()>& condition, const ItemPath& what, const QString& failure);
    [[noreturn]] void Fail(const ItemPath& what, const QString& reason) const;

    WarningTrap _warningTrap;
    AnimationClock _animationClock;
    QQuickWindow* _window = nullptr;
    bool _waitsForRequests = true;
    Duration _workPatience = 60s;
};

} // namespace kemu::test
