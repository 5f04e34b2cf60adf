#pragma once

#include "platform/Text.h"

/// Keys of the settings store that more than one class uses.
namespace kemu::application::SettingKeys {

/// 0 for none.
inline constexpr auto CURRENT_PLAYER_ID = "CurrentPlayerId"_L1;
/// 1 or absent until the first sign-in or sign-up.
inline constexpr auto IS_FIRST_SIGN_IN = "IsFirstSignIn"_L1;
inline constexpr auto PLAYER_EMAIL = "PlayerEmail"_L1;

} // namespace kemu::application::SettingKeys
