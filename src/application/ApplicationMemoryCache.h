#pragma once

#include "domain/account/User.h"

/// The signed-in user. A sign-out leaves the user here until the next sign-in or sign-up.
namespace kemu::application::ApplicationMemoryCache {

bool ExistLoginUser();

/// Never null: throws `MissingValue` before the first sign-in or sign-up.
domain::UserPtr LoginUser();

/// The signed-in user's current player; throws as `LoginUser` does, or the domain's `NoCurrentPlayer`.
domain::PlayerPtr CurrentPlayer();
/// Nothing when there is no user or no current player.
std::optional<int> FindCurrentPlayerId();

void SetLoginUser(domain::UserPtr user);
void ClearAll();

} // namespace kemu::application::ApplicationMemoryCache
