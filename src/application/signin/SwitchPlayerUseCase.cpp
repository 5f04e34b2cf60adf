/*
 * Changes the current player in three places that must agree: the user object, the settings and
 * the heart-beat of the live channel.
 */
#include "application/signin/SwitchPlayerUseCase.h"

#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "application/NotificationCenterHolder.h"
#include "application/SessionEvents.h"
#include "application/SettingKeys.h"
#include "platform/Device.h"
#include "platform/SettingsStore.h"

#include <algorithm>

namespace kemu::application {

void SwitchPlayerUseCase::SwitchTo(int playerID)
{
    const domain::UserPtr user = ApplicationMemoryCache::LoginUser();
    const std::vector<domain::PlayerPtr> players = user->Players();
    // The iterator points into the local list, which therefore has to outlive it.
    const auto player = std::ranges::find(players, playerID, &domain::Player::ID);
    // Thrown before anything is changed, so the former player stays current.
    if (player == players.end())
        throw SwitchPlayerFailed(u"User not has player %1"_s.arg(playerID));

    user->SetCurrentPlayer(*player);
    SettingsStore::Instance().SetInt(SettingKeys::CURRENT_PLAYER_ID, playerID);
    // There may be no channel, as after a sign-up; the switch still counts.
    if (const NotificationCenterPtr center = NotificationCenterHolder::Center()) {
        center->StopHeartBeat();
        center->StartHeartBeat(playerID, Device::Facts().UniqueIdentifier);
    }
    // Comes last, so listeners already see the new player.
    SessionEvents::Instance().CurrentPlayerChanged.Raise();
}

} // namespace kemu::application
