#pragma once

#include "platform/Event.h"

#include <QObject>

namespace kemu {

/// What the operating system tells the app about its life: focus, pause and quit.
class AppEvents
{
public:
    static AppEvents& Instance();

    /// Starts passing on what Qt's application object reports. Tests raise the events themselves instead.
    void FollowApplication();

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    bool IsPaused() const { return _paused; }

    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    Event<> Quitting;

private:
    bool _paused = false;
    QObject _connections;
};

} // namespace kemu
