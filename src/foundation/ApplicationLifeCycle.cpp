/*
 * Turns application events into focus, pause and quit events. The constructor subscribes, so
 * listening begins when `Instance` first creates the object, which `Init` brings about.
 */
#include "foundation/ApplicationLifeCycle.h"

#include "foundation/logging/Log.h"
#include "platform/AppEvents.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

#include <utility>

namespace kemu {
namespace {

constexpr QColor LogColor(102, 102, 102);

} // namespace

ApplicationLifeCycle::ApplicationLifeCycle()
{
    AppEvents& events = AppEvents::Instance();
    _notifications.push_back(
        events.FocusChanged.Subscribe([this](bool hasFocus) { ApplicationFocusStatusChanged(hasFocus); }));
    // A pause counts as lost focus, hence the negation.
    _notifications.push_back(
        events.PauseChanged.Subscribe([this](bool paused) { ApplicationFocusStatusChanged(!paused); }));
    _notifications.push_back(events.Quitting.Subscribe([this] { OnQuit.Raise(); }));
}

void ApplicationLifeCycle::Init()
{
    Instance();
}

ApplicationLifeCycle& ApplicationLifeCycle::Instance()
{
    return ProcessWide<ApplicationLifeCycle>();
}

void ApplicationLifeCycle::ApplicationFocusStatusChanged(bool focus)
{
    // Stores the new state and compares the old one in one step. When focus loss and pause arrive
    // together, the second finds `false` already stored and raises nothing.
    if (std::exchange(_applicationFocus, focus) == focus)
        return;
    Log::d(focus ? u"Focus!"_s : u"Paused!"_s, u"ApplicationLifeCycle"_s, LogColor);
    (focus ? OnFocus : OnPaused).Raise();
}

} // namespace kemu
