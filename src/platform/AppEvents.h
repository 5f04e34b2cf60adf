#pragma once

#include "platform/Event.h"

#include <QObject>

namespace kemu {

/// What the operating system tells the app about its life: focus, pause, quit, and a change of network.
class AppEvents
{
public:
    static AppEvents& Instance();

    /// Starts passing on what Qt's application object reports. Tests raise the events themselves instead.
    void FollowApplication();

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    /// The device's connection to a network has come, gone or changed.
    void NotifyNetworkChanged();
    bool IsPaused() const { return _paused; }

    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    Event<> Quitting;
    Event<> NetworkChanged;

private:
    bool _paused = false;
    QObject _connections;
};

} // namespace kemu
