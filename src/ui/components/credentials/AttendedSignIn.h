#pragma once

#include "domain/account/User.h"
#include "platform/Task.h"

namespace kemu::ui {

/// A sign-in that the player is waiting for. The log handler keeps quiet about the live channel, so a channel
/// that cannot be connected fails it with `NetworkConnectionWasBroken`.
Task<domain::UserPtr> AttendedSignInAsync(domain::UserSessionPtr session);

} // namespace kemu::ui
