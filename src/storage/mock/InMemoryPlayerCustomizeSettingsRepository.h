#pragma once

#include "domain/customize/IPlayerCustomizeSettingsRepository.h"

namespace kemu::storage {

/// Players' choices without a server, for development. They are kept in memory and shared by all
/// instances. Its waits cannot be cancelled.
class InMemoryPlayerCustomizeSettingsRepository final : public domain::IPlayerCustomizeSettingsRepository
{
public:
    /// The stored settings themselves, or new default ones for a player who has chosen nothing.
    Task<domain::PlayerCustomSettingsPtr> GetAsync(int playerId, std::stop_token token = {}) override;
    Task<domain::BackgroundItemPtr> SetBackgroundAsync(int playerId, domain::CustomItemKey key,
                                                       domain::BackgroundItemPtr item,
                                                       std::stop_token token = {}) override;

    /// These three throw `NotImplemented` from the call itself.
    Task<domain::AwardMovieItemPtr> SetAwardMovieAsync(int playerId, domain::AwardMovieItemPtr item,
                                                       std::stop_token token = {}) override;
    Task<domain::SoundEffectItemPtr> SetSoundAsync(int playerId, domain::SoundEffectItemPtr item,
                                                   std::stop_token token = {}) override;
    Task<domain::HitEffectItemPtr> SetHitEffectAsync(int playerId, domain::HitEffectItemPtr item,
                                                     std::stop_token token = {}) override;
};

} // namespace kemu::storage
