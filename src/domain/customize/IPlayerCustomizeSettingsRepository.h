/*
 * Declares how a player's customize choices are loaded and changed, as asynchronous calls that can
 * be given a stop token. One call loads all the settings together, while changes are made one item
 * at a time through a setter for each kind.
 */
#pragma once

#include "domain/customize/BackgroundItems.h"
#include "domain/customize/PlayerCustomSettings.h"
#include "domain/customize/VideoItems.h"
#include "platform/Task.h"

#include <stop_token>

namespace kemu::domain {

/// A player's choices on the server. Each setter gives the item as it was set.
class IPlayerCustomizeSettingsRepository
{
public:
    virtual ~IPlayerCustomizeSettingsRepository() = default;

    virtual Task<PlayerCustomSettingsPtr> GetAsync(int playerId, std::stop_token token = {}) = 0;
    // The only setter that takes the slot apart from the item; the others have just the item,
    // whose own `Key` names a slot.
    virtual Task<BackgroundItemPtr> SetBackgroundAsync(int playerId, CustomItemKey key,
                                                       BackgroundItemPtr item,
                                                       std::stop_token token = {}) = 0;
    virtual Task<AwardMovieItemPtr> SetAwardMovieAsync(int playerId, AwardMovieItemPtr item,
                                                       std::stop_token token = {}) = 0;
    virtual Task<SoundEffectItemPtr> SetSoundAsync(int playerId, SoundEffectItemPtr item,
                                                   std::stop_token token = {}) = 0;
    virtual Task<HitEffectItemPtr> SetHitEffectAsync(int playerId, HitEffectItemPtr item,
                                                     std::stop_token token = {}) = 0;
};

} // namespace kemu::domain
