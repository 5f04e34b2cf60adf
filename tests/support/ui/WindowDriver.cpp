#include "support/ui/WindowDriver.h"

#include "platform/Background.h"
#include "support/ui/ItemQuery.h"
#include "ui/navigation/transitions/TransitionAnimation.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

namespace kemu::test {
namespace {

/// Frame time passes in long steps, because each one may draw the window.
constexpr Duration StepLength = 100ms;
/// Outlasts the kit's longest animation.
constexpr Duration QuietSpan = 400ms;
/// Frame time granted to a control to become ready, and to anything else that is waited for.
constexpr Duration ControlPatience = 5s;
constexpr Duration WaitPatience = 30s;
constexpr auto RealPatience = 20s;
/// Real time after which an exchange, a job or a handshake counts as lost: many times what one takes on
/// a busy machine, and half the app's own time-out for a request.
constexpr Duration LostWorkSpan = 3s;

std::vector<QPointF> Line(QPointF from, QPointF distance)
{
    constexpr int Moves = 8;
    std::vector<QPointF> points;
    for (int move = 0; move <= Moves; ++move) {
        points.push_back(from + distance * move / Moves);
    }
    return points;
}

} // namespace

QPointF WindowDriver::Tap(const ItemPath& path, Pointer pointer)
{
    const QPointF position = SceneCenter(Reach(path));
    TapAt(position, pointer);
    return position;
}

void WindowDriver::TapAt(QPointF position, Pointer pointer)
{
    SendStroke({position}, pointer, false);
}

void WindowDriver::Type(const ItemPath& path, const QString& text)
{
    const QPointer editor = &Reach(path, EditorOf);
    TapAt(SceneCenter(*editor));
    if (!editor || !editor->hasActiveFocus()) {
        Fail(path, u"did not take the focus"_s);
    }
    QTest::keyClick(_window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(_window, Qt::Key_Backspace);
    for (const char32_t character : text.toUcs4()) {
        const auto key = character == U'\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, _window, key, QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
    Settle();
}

void WindowDriver::Fill(const ItemPath& path, const QString& text)
{
    Type(path, text);
    if (auto* editor = _window->activeFocusItem()) {
        editor->setFocus(false);
    }
    Settle();
}

void WindowDriver::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(_window, key, modifiers);
    Settle();
}

void WindowDriver::Drag(const ItemPath& path, QPointF distance, Pointer pointer)
{
    SendStroke(Line(SceneCenter(Reach(path)), distance), pointer, true);
}

void WindowDriver::Flick(const ItemPath& path, QPointF distance, Pointer pointer)
{
    Stroke(Line(SceneCenter(Reach(path)), distance), pointer);
}

void WindowDriver::Stroke(const std::vector<QPointF>& points, Pointer pointer)
{
    SendStroke(points, pointer, false);
}

void WindowDriver::SwipeBack()
{
    Stroke(Line({8, _window->height() / 2.0}, {200, 0}));
}

void WindowDriver::SwipeDown()
{
    // From the top bar, where no list takes the drag.
    Stroke(Line({_window->width() / 2.0, 8}, {0, 200}));
}

void WindowDriver::ScrollTo(const ItemPath& list, const ItemPath& path)
{
    auto& view = Item(list);
    const auto read = [&view](const char* name) { return view.property(name).toReal(); };
    view.setProperty("contentY", read("originY"));
    for (Settle(); !IsShown(path); Settle()) {
        const qreal end = read("originY") + read("contentHeight") - view.height();
        if (read("contentY") >= end - 1) {
            Fail(path, u"is not in %1"_s.arg(list.Path));
        }
        view.setProperty("contentY", std::min(read("contentY") + view.height(), end));
    }
    ScrollIntoView(Item(path));
    Settle();
}

QQuickItem& WindowDriver::Item(const ItemPath& path)
{
    const auto items = FindItems(*_window->contentItem(), path.Path);
    if (items.size() != 1) {
        Fail(path, items.empty() ? u"is not shown"_s : u"names %1 items"_s.arg(items.size()));
    }
    return *items.front();
}

int WindowDriver::Count(const ItemPath& path)
{
    return static_cast<int>(FindItems(*_window->contentItem(), path.Path).size());
}

QStringList WindowDriver::Texts(const ItemPath& path)
{
    return TextsOf(Item(path));
}

void WindowDriver::WaitFor(const ItemPath& path)
{
    Await([&] { return IsShown(path); }, path, u"never showed"_s);
}

void WindowDriver::WaitUntilGone(const ItemPath& path)
{
    Await([&] { return !IsShown(path); }, path, u"never went"_s);
}

void WindowDriver::WaitUntil(const std::function<bool()>& condition, std::source_location where)
{
    Await(condition, {"The condition", where}, u"never held"_s);
}

void WindowDriver::Settle()
{
    Render();
    Duration quiet{};
    // Bounded, because a screen may well keep moving or asking for ever.
    for (Duration passed{}; quiet < QuietSpan && passed < WaitPatience; passed += StepLength) {
        const bool hasWaited = AwaitRealTimeWork();
        quiet = hasWaited || IsInTransition() ? 0ms : quiet;
        Step(StepLength);
        quiet += StepLength;
    }
    AwaitRealTimeWork();
}

void WindowDriver::Advance(Duration duration)
{
    Render();
    for (Duration left = duration; left > 0ms; left -= StepLength) {
        Step(std::min(left, StepLength));
    }
}

QImage WindowDriver::Screenshot()
{
    return _window->grabWindow();
}

void WindowDriver::Attach(QQuickWindow& window)
{
    _window = &window;
    window.requestActivate();
    test::WaitUntil([&window] { return window.isExposed() && window.isActive(); });
    Render();
}

/// Lays the window out and draws what has changed, without waiting for its update timer.
void WindowDriver::Render()
{
    ProcessEvents();
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(_window, &update);
}

void WindowDriver::Step(Duration duration)
{
    _animationClock.Advance(duration);
    FrameClock::Instance().Advance(duration);
    // The frame that shows the new time.
    FrameClock::Instance().Advance(0ms);
    Render();
}

/// Frame time stands still while the work is quick. Once a piece of it has gone on for so long that only the
/// app's own time-out can end it, frame time runs as real time does, as it would for a player, so that the
/// time-out fires and a lost answer takes the app's path.
bool WindowDriver::AwaitRealTimeWork()
{
    bool hasWaited = false;
    const QDeadlineTimer deadline(_workPatience);
    for (std::vector<RealTimeWork::Piece> pending;
         _waitsForRequests && !(pending = RealTimeWork::Pending()).empty();) {
        hasWaited = true;
        if (deadline.hasExpired()) {
            throw DriverError(
                u"Real-time work went on for more than %1 s: %2. The window shows: %3"_s
                    .arg(std::chrono::duration_cast<std::chrono::seconds>(_workPatience).count())
                    .arg(DescribePendingWork(), TextsOf(*_window->contentItem()).join(u" | "_s))
                    .toStdString());
        }
        const Duration longest = pending.front().For;
        if (longest < LostWorkSpan) {
            const QDeadlineTimer late(LostWorkSpan - longest);
            test::WaitUntil([&late] { return !RealTimeWork::IsPending() || late.hasExpired(); });
        } else {
            QElapsedTimer step;
            step.start();
            test::WaitUntil(
                [&step] { return !RealTimeWork::IsPending() || step.hasExpired(StepLength.count()); });
            Step(Duration(step.elapsed()));
        }
        // Laying out the answer may start more work, such as the pictures of new rows.
        Render();
    }
    return hasWaited;
}

bool WindowDriver::PassTimeUntil(const std::function<bool()>& condition, Duration limit)
{
    Render();
    for (Duration passed{}; !condition(); passed += StepLength) {
        if (passed >= limit) {
            return false;
        }
        if (!AwaitRealTimeWork()) {
            Step(StepLength);
        }
    }
    return true;
}

bool WindowDriver::IsInTransition() const
{
    const std::function<bool(const QQuickItem*)> plays = [&](const QQuickItem* item) {
        const auto animations = item->findChildren<ui::TransitionAnimation*>(Qt::FindDirectChildrenOnly);
        return std::ranges::any_of(animations, &ui::TransitionAnimation::IsPlaying) ||
               std::ranges::any_of(item->childItems(), plays);
    };
    return plays(_window->contentItem());
}

/// The item, or the chosen part of it, once a tap would reach it.
QQuickItem& WindowDriver::Reach(const ItemPath& path, QQuickItem* (*choosePart)(QQuickItem&))
{
    QQuickItem* target = nullptr;
    std::optional<QString> obstacle;
    const auto isReady = [&] {
        if (!IsShown(path) || IsInTransition()) {
            obstacle = u"is not shown"_s;
            return false;
        }
        target = choosePart != nullptr ? choosePart(Item(path)) : &Item(path);
        if (target == nullptr) {
            Fail(path, u"holds no text input"_s);
        }
        ScrollIntoView(*target);
        obstacle = TapObstacle(*target);
        return !obstacle;
    };
    if (!PassTimeUntil(isReady, ControlPatience)) {
        Fail(path, obstacle.value_or(QString()));
    }
    return *target;
}

void WindowDriver::SendStroke(const std::vector<QPointF>& points, Pointer pointer, bool rests)
{
    PointerInput input(*_window, pointer);
    input.Press(points.front());
    for (const QPointF point : points | std::views::drop(1)) {
        input.Move(point);
        // Qt Quick hands a touch's moves on with the next frame.
        Render();
    }
    input.Release(rests ? 500ms : 0ms);
    Settle();
}

void WindowDriver::Await(const std::function<bool()>& condition, const ItemPath& what, const QString& failure)
{
    // What the server pushes, or a video plays, comes in real time however far the clock has gone.
    if (!PassTimeUntil(condition, WaitPatience)) {
        const QDeadlineTimer deadline(RealPatience);
        test::WaitUntil([&] { return PassTimeUntil(condition, 0ms) || deadline.hasExpired(); });
        if (!condition()) {
            Fail(what, failure);
        }
    }
    Settle();
}

void WindowDriver::Fail(const ItemPath& what, const QString& reason) const
{
    throw DriverError(u"%1:%2: %3 %4. The window shows: %5"_s
                          .arg(QString::fromUtf8(what.Where.file_name()), QString::number(what.Where.line()),
                               what.Path, reason, TextsOf(*_window->contentItem()).join(u" | "_s))
                          .toStdString());
}

} // namespace kemu::test
