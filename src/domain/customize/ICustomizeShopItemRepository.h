/*
 * Declares how shop items are fetched asynchronously, with one call for each slot and the result
 * typed by the kind of item. Backgrounds, award movies and hit effects have calls here; sound
 * effects have none. Each call takes the player's id and an optional stop token.
 */
#pragma once

#include "domain/customize/BackgroundItems.h"
#include "domain/customize/VideoItems.h"
#include "platform/Task.h"

#include <stop_token>
#include <vector>

namespace kemu::domain {

/// The items that the shop offers a player, slot by slot.
class ICustomizeShopItemRepository
{
public:
    using Backgrounds = std::vector<BackgroundItemPtr>;
    using AwardMovies = std::vector<AwardMovieItemPtr>;
    using HitEffects = std::vector<HitEffectItemPtr>;

    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~ICustomizeShopItemRepository() = default;

    // A default token has no stop source behind it, so a call without one can't be cancelled
    // through it. Default arguments follow the static type of the object, so overrides should
    // repeat the same default.
    virtual Task<Backgrounds> Get01BackgroundItemsAsync(int playerId, std::stop_token token = {}) = 0;
    virtual Task<Backgrounds> GetCrBackgroundItemsAsync(int playerId, std::stop_token token = {}) = 0;
    virtual Task<Backgrounds> GetPracticeBackgroundItemsAsync(int playerId, std::stop_token token = {}) = 0;

    virtual Task<AwardMovies> GetTon80ItemsAsync(int playerId, std::stop_token token = {}) = 0;
    virtual Task<AwardMovies> Get3InTheBlackItemsAsync(int playerId, std::stop_token token = {}) = 0;
    virtual Task<AwardMovies> Get3InTheBedItemsAsync(int playerId, std::stop_token token = {}) = 0;
    virtual Task<AwardMovies> GetHatTrickItemsAsync(int playerId, std::stop_token token = {}) = 0;
    virtual Task<AwardMovies> GetWhiteHorseItemsAsync(int playerId, std::stop_token token = {}) = 0;
    virtual Task<AwardMovies> GetHighTonItemsAsync(int playerId, std::stop_token token = {}) = 0;
    virtual Task<AwardMovies> GetLowTonItemsAsync(int playerId, std::stop_token token = {}) = 0;

    // One call for each key that `IsHitEffectKey` accepts.
    virtual Task<HitEffects> GetT20HitItemsAsync(int playerId, std::stop_token token = {}) = 0;
    virtual Task<HitEffects> GetDBullHitItemsAsync(int playerId, std::stop_token token = {}) = 0;
    virtual Task<HitEffects> GetSBullHitItemsAsync(int playerId, std::stop_token token = {}) = 0;
};

} // namespace kemu::domain
