/*
 * Reads a player's choices from the server and changes them, with one request run through `RunNew`
 * for each accepted call. Reading, backgrounds and award movies are passed straight on. Sounds and
 * hit effects are checked by the item's key first, in coroutines, so that a refusal fails the task
 * like a failed request does.
 */
#include "usecases/customize/APIPlayerCustomizeSettingRepository.h"

#include "requests/customize/GetMyCustomizeSetting.h"
#include "requests/customize/SetItemRequests.h"
#include "usecases/customize/RunNew.h"

namespace kemu::usecases {

using domain::CustomItemKey;

Task<domain::PlayerCustomSettingsPtr> APIPlayerCustomizeSettingRepository::GetAsync(int playerId,
                                                                                    std::stop_token token)
{
    return RunNew<requests::GetMyCustomizeSetting>(_applicationSessionRepository, token, playerId);
}

Task<domain::BackgroundItemPtr>
APIPlayerCustomizeSettingRepository::SetBackgroundAsync(int playerId, CustomItemKey /*key*/,
                                                        domain::BackgroundItemPtr item, std::stop_token token)
{
    // The request gets only the player and the item, so a `key` that differs from the item's own
    // changes nothing.
    return RunNew<requests::SetGameBackground>(_applicationSessionRepository, token, playerId, item);
}

Task<domain::AwardMovieItemPtr>
APIPlayerCustomizeSettingRepository::SetAwardMovieAsync(int playerId, domain::AwardMovieItemPtr item,
                                                        std::stop_token token)
{
    return RunNew<requests::SetAwardMovie>(_applicationSessionRepository, token, playerId, item);
}

Task<domain::SoundEffectItemPtr>
APIPlayerCustomizeSettingRepository::SetSoundAsync(int playerId, domain::SoundEffectItemPtr item,
                                                   std::stop_token token)
{
    // This reference into the repository is read only before the first wait, while `RunNew` takes
    // its copy. Do not use it after a `co_await`.
    const auto& session = _applicationSessionRepository;
    const CustomItemKey key = Require(item).Key();
    // The sound slots fall into the same three groups as in `APIMyCustomizeItemRepository`, so a
    // new slot needs a branch in both. `SoundCRHit`, for one, fails this test, passes the next and
    // goes out as `SetHitSound`.
    if (key == CustomItemKey::SoundSBull || key == CustomItemKey::SoundDBull)
        co_return co_await RunNew<requests::SetSpecialHitSound>(session, token, playerId, item);
    if (key == CustomItemKey::SoundNormalHit || key == CustomItemKey::SoundCRHit)
        co_return co_await RunNew<requests::SetHitSound>(session, token, playerId, item);
    if (key == CustomItemKey::SoundPlayerChange)
        co_return co_await RunNew<requests::SetPlayerChangeSound>(session, token, playerId, item);
    throw NotSupported(u"%1 is not sound item."_s.arg(key.Name));
}

Task<domain::HitEffectItemPtr>
APIPlayerCustomizeSettingRepository::SetHitEffectAsync(int playerId, domain::HitEffectItemPtr item,
                                                       std::stop_token token)
{
    // Checked before the request is made, so an item of another kind never reaches the server.
    if (!Require(item).Key().IsHitEffectKey())
        throw NotSupported(u"%1 is not HitEffect."_s.arg(item->ToString()));
    co_return co_await RunNew<requests::SetHitEffect>(_applicationSessionRepository, token, playerId, item);
}

} // namespace kemu::usecases
