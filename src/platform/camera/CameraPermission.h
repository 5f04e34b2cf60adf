#pragma once

#include "platform/Task.h"

#include <stop_token>

namespace kemu {

/// Whether the app may use the camera. If it may not yet, the player is asked and has ten seconds to agree.
Task<bool> RequestCameraPermissionAsync(std::stop_token token);

} // namespace kemu
