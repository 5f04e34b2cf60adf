#pragma once

#include "platform/Task.h"
#include "platform/Text.h"

namespace kemu::usecases::BroltServiceInitializer {

inline constexpr auto BroltServiceEnvironmentName = "development"_L1;

/// Starts the online services and then the store, once for a run of the app, and ends when the store has
/// answered. Fails with `BroltServiceInitializationError`.
Task<> StartAsync();

/// Whether the start failed: the store then stays unavailable for the rest of the run, as nothing starts it
/// again.
bool HasFailed();

} // namespace kemu::usecases::BroltServiceInitializer
