/*
 * Keeps the navigation history as a vector whose back is the latest entry. Each entry holds the
 * panel weakly, with its name and parameter, which suffice to load and open it again once its
 * scene has been released.
 */
#include "ui/navigation/PanelStack.h"

#include "foundation/logging/Log.h"
#include "platform/Exception.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

bool PanelStack::Entry::IsReleased() const
{
    // Released means either destroyed or disposed while someone still holds it.
    if (const auto panel = Target.lock(); panel && !panel->IsReleased()) {
        return false;
    }
    Log::w(u"Panel is Realeased. %1 has been destroyed."_s.arg(PanelName));
    return true;
}

void PanelStack::Push(const std::shared_ptr<Panel>& panel, PanelParam param)
{
    _stack.push_back({panel, panel->Name(), std::move(param)});
}

const PanelStack::Entry& PanelStack::Peek() const
{
    if (_stack.empty()) {
        throw InvalidOperation(u"The panel stack is empty."_s);
    }
    return _stack.back();
}

PanelStack::Entry PanelStack::Pop()
{
    // Copied before it is removed; on an empty stack Peek throws and nothing changes.
    Entry top = Peek();
    _stack.pop_back();
    return top;
}

} // namespace kemu::ui
