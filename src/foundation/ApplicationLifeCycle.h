#pragma once

#include "platform/Event.h"

namespace kemu {

/// Folds the system's focus and pause notifications into one state, so that a listener hears of each
/// trip to the background, and back, once. The app starts in focus.
class ApplicationLifeCycle
{
public:
    ApplicationLifeCycle();
    Q_DISABLE_COPY_MOVE(ApplicationLifeCycle)
    ~ApplicationLifeCycle() = default;

    /// Starts listening; called before the first screen, so that no change is missed.
    static void Init();
    static ApplicationLifeCycle& Instance();

    void ApplicationFocusStatusChanged(bool focus);

    Event<> OnFocus;
    Event<> OnPaused;
    Event<> OnQuit;

private:
    bool _applicationFocus = true;
    std::vector<Subscription> _notifications;
};

} // namespace kemu
