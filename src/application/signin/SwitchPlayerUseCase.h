#pragma once

namespace kemu::application::SwitchPlayerUseCase {

/// Makes one of the signed-in user's players current, also for the next start and the heart-beat.
/// Throws `SwitchPlayerFailed` for a player that the user does not have.
void SwitchTo(int playerID);

} // namespace kemu::application::SwitchPlayerUseCase
