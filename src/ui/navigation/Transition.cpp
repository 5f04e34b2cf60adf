/*
 * Resolves a non-empty name through the panel, otherwise the stored animation, null once deleted.
 */
#include "ui/navigation/Transition.h"

#include "ui/navigation/Panel.h"

namespace kemu::ui {

TransitionAnimation* Transition::Resolve(const Panel& panel) const
{
    return _name.isEmpty() ? _animation.data() : panel.FindTransitionAnimation(_name);
}

} // namespace kemu::ui
