#pragma once

#include "application/INotificationCenter.h"
#include "platform/Event.h"

/// The live-message channel of the current sign-in.
namespace kemu::application::NotificationCenterHolder {

/// Null until the first sign-in.
NotificationCenterPtr Center();

/// Stores the channel, then calls the listeners.
void SetNotificationCenter(NotificationCenterPtr center);

/// Calls the listener after each channel is stored, until the subscription ends.
Subscription OnCenterCreated(std::function<void()> listener);

/// Stops the held channel's heart-beat and disconnects it; harmless when none is held.
void ShutDown();

} // namespace kemu::application::NotificationCenterHolder
