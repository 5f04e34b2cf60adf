#pragma once

#include "application/INotificationCenter.h"

/// The live-message channel of the current sign-in.
namespace kemu::application::NotificationCenterHolder {

/// Null until the first sign-in.
NotificationCenterPtr Center();

/// Stores the channel, then calls the listener.
void SetNotificationCenter(NotificationCenterPtr center);

/// Replaces the one listener.
void SetOnCenterCreated(std::function<void()> listener);

/// Stops the held channel's heart-beat and disconnects it; harmless when none is held.
void ShutDown();

} // namespace kemu::application::NotificationCenterHolder
