/*
 * Reads and changes a player's chosen customize items over the session repository given at
 * construction, with at most one request a call. The getter gives the choices together, while each
 * setter takes one kind of item and gives back what its request answers.
 */
#pragma once

#include "application/IApplicationSessionRepository.h"
#include "domain/customize/IPlayerCustomizeSettingsRepository.h"

namespace kemu::usecases {

/// A player's choices on the server. An item always goes to its own slot. A call needs nothing of its
/// repository once it has started.
class APIPlayerCustomizeSettingRepository final : public domain::IPlayerCustomizeSettingsRepository
{
public:
    explicit APIPlayerCustomizeSettingRepository(application::SessionRepositoryPtr repository)
        : _applicationSessionRepository(std::move(repository))
    {}

    Task<domain::PlayerCustomSettingsPtr> GetAsync(int playerId, std::stop_token token = {}) override;
    // `key` is not read: the item alone decides.
    Task<domain::BackgroundItemPtr> SetBackgroundAsync(int playerId, domain::CustomItemKey key,
                                                       domain::BackgroundItemPtr item,
                                                       std::stop_token token = {}) override;
    Task<domain::AwardMovieItemPtr> SetAwardMovieAsync(int playerId, domain::AwardMovieItemPtr item,
                                                       std::stop_token token = {}) override;
    // Fails with `NotSupported`, sending nothing, unless the item's key is one of the five sound
    // slots.
    Task<domain::SoundEffectItemPtr> SetSoundAsync(int playerId, domain::SoundEffectItemPtr item,
                                                   std::stop_token token = {}) override;
    Task<domain::HitEffectItemPtr> SetHitEffectAsync(int playerId, domain::HitEffectItemPtr item,
                                                     std::stop_token token = {}) override;

private:
    // Copied into the task of each request, which is what lets a call outlast this object.
    application::SessionRepositoryPtr _applicationSessionRepository;
};

} // namespace kemu::usecases
