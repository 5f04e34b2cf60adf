#pragma once

#include "platform/Task.h"
#include "platform/Text.h"

namespace kemu::usecases::BroltServiceInitializer {

inline constexpr auto BroltServiceEnvironmentName = "development"_L1;

/// Starts the online services and then the store, and ends when the store has answered. Fails with
/// `BroltServiceInitializationError`. A run starts them once: a later call waits for the start under way, or
/// ends at once after a start that succeeded. Only after a failed start does it start them again, the online
/// services only if they were what failed.
Task<> StartAsync();

/// Whether the last start failed, so that only another start can make the store available.
bool HasFailed();

} // namespace kemu::usecases::BroltServiceInitializer
