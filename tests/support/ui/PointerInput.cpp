/*
 * Sends one pointer's press, moves and release to a window as mouse or touch events, stamped from
 * the counter QTest::lastMouseTimestamp instead of real time. Press and Move store the position
 * that Release lifts from, so a stroke must start with Press. Every event passes through Send,
 * which moves the counter on first.
 */
#include "support/ui/PointerInput.h"

#include <QTest>

namespace kemu::test {

void PointerInput::Press(QPointF position)
{
    _position = position;
    // Long after the last one, so that two taps never make a double click.
    Send(QEventPoint::Pressed, 1s);
}

void PointerInput::Move(QPointF position)
{
    _position = position;
    Send(QEventPoint::Updated, FrameClock::FrameInterval);
}

void PointerInput::Release(Duration rest)
{
    // The extra millisecond stamps the release later than the event before it, even with no rest.
    Send(QEventPoint::Released, rest + 1ms);
}

bool PointerInput::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // QTest stamps touches with the real time.
    if (auto* touch = dynamic_cast<QTouchEvent*>(event)) {
        touch->setTimestamp(static_cast<quint64>(QTest::lastMouseTimestamp));
    }
    // False lets the event go on to the window; only its stamp has changed.
    return false;
}

void PointerInput::Send(QEventPoint::State state, Duration sincePrevious)
{
    QTest::lastMouseTimestamp += static_cast<int>(sincePrevious.count());
    const bool isMove = state == QEventPoint::Updated;
    const bool isDown = state != QEventPoint::Released;

    if (_pointer == Pointer::Mouse) {
        const auto type = isDown ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
        // A move names no button as its cause but reports the left one as held; a release does the
        // reverse.
        qt_handleMouseEvent(_window, _position, _window->mapToGlobal(_position),
                            isDown ? Qt::LeftButton : Qt::NoButton, isMove ? Qt::NoButton : Qt::LeftButton,
                            isMove ? QEvent::MouseMove : type, {}, QTest::lastMouseTimestamp);
        return;
    }
    // Qt keeps an input device until the process ends.
    static auto* const Screen = QTest::createTouchDevice();
    // Must come before the touch sequence, which sends its event when it goes out of scope.
    // Installing the same filter again does not make it run twice.
    _window->installEventFilter(this);
    auto touch = QTest::touchEvent(_window, Screen);
    if (isMove) {
        touch.move(0, _position.toPoint());
    } else if (isDown) {
        touch.press(0, _position.toPoint());
    } else {
        touch.release(0, _position.toPoint());
    }
}

} // namespace kemu::test
