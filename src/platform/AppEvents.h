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
    /// Once the application is followed, also passes on what the system reports of the network, from the
    /// first call on: the system's backend for it costs the start time and memory, and only what waits for
    /// the network needs it.
    void FollowNetwork();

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
    bool _followsApplication = false;
    bool _followsNetwork = false;
    QObject _connections;
};

} // namespace kemu
