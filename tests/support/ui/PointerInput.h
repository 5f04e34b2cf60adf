#pragma once

#include "platform/FrameClock.h"

#include <QEventPoint>
#include <QWindow>

namespace kemu::test {

enum class Pointer
{
    Mouse,
    Touch,
};

/// One press of the mouse or of a finger. Its events are stamped a frame apart, so that speeds do not depend
/// on how busy the machine is.
class PointerInput final : QObject
{
public:
    PointerInput(QWindow& window, Pointer pointer) : _window(&window), _pointer(pointer) {}

    void Press(QPointF position);
    void Move(QPointF position);
    /// Lifts where the pointer is, after resting there.
    void Release(Duration rest = {});

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Send(QEventPoint::State state, Duration sincePrevious);

    QWindow* _window;
    Pointer _pointer;
    QPointF _position;
};

} // namespace kemu::test
