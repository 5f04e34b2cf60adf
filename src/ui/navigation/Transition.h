#pragma once

#include "ui/navigation/transitions/TransitionAnimation.h"

#include <QPointer>

namespace kemu::ui {

class Panel;

/// Which animation a panel is to play: none, the one of that name in its layout, or a given one.
class Transition
{
public:
    Transition() = default;
    // NOLINTBEGIN(google-explicit-constructor)
    Transition(QString name) : _name(std::move(name)) {}
    Transition(QLatin1StringView name) : _name(name) {}
    Transition(TransitionAnimation* animation) : _animation(animation) {}
    // NOLINTEND(google-explicit-constructor)

    TransitionAnimation* Resolve(const Panel& panel) const;

private:
    QString _name;
    QPointer<TransitionAnimation> _animation;
};

} // namespace kemu::ui
