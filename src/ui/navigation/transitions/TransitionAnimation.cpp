#include "ui/navigation/transitions/TransitionAnimation.h"

#include "platform/FrameClock.h"
#include "ui/navigation/PanelFrame.h"

#include <QPointer>
#include <QScopeGuard>

namespace kemu::ui {

TransitionAnimation::TransitionAnimation(QString name, QObject* parent)
    : QObject(parent)
    , _name(std::move(name))
{}

Task<> TransitionAnimation::PlayAsync(std::stop_token interruption)
{
    const QPointer self(this);
    ++_plays;
    const auto end = qScopeGuard([&self] {
        if (self) {
            --self->_plays;
        }
    });

    const Seconds duration = Begin();
    // A motion starts from what the screen shows already, so its first frame is the one a frame on: drawing
    // the start would spend a frame, and the time of the next one, on showing nothing new.
    const Duration start = FrameClock::Instance().Now() - FrameClock::FrameInterval;
    for (Seconds elapsed = FrameClock::FrameInterval; elapsed < duration;
         elapsed = FrameClock::Instance().Now() - start) {
        Draw(elapsed);
        co_await NextFrame();
        if (!self || interruption.stop_requested()) {
            co_return;
        }
    }
    Draw(duration);
    Finish();
}

QQuickItem* TransitionAnimation::LayoutRoot() const
{
    auto* owner = qobject_cast<QQuickItem*>(parent());
    for (auto* item = owner; item != nullptr; item = item->parentItem()) {
        if (qobject_cast<PanelFrame*>(item->parentItem()) != nullptr) {
            return item;
        }
    }
    return owner;
}

} // namespace kemu::ui
