/*
 * Offers the shop's items per customization slot, with the session as its only state. For each
 * family there is a general method that takes the key and named methods that fill it in.
 * Backgrounds, award movies and hit effects answer the domain interface through the named methods,
 * while the sounds and the methods with a key can be reached only through this class.
 */
#pragma once

#include "application/IApplicationSessionRepository.h"
#include "domain/customize/ICustomizeShopItemRepository.h"

namespace kemu::usecases {

/// The shop's items, asked of the server at every call. A call needs nothing of its repository once it
/// has started.
class APICustomizeShopItemRepository final : public domain::ICustomizeShopItemRepository
{
public:
    using Sounds = std::vector<domain::SoundEffectItemPtr>;

    // Keeps the session pointer for the object's lifetime; the requests it starts all go through
    // that one session.
    explicit APICustomizeShopItemRepository(application::SessionRepositoryPtr repository)
        : _applicationSessionRepository(std::move(repository))
    {}

    // Not part of the interface. The key should name a background slot, as it is sent on
    // unchecked.
    Task<Backgrounds> GetBackgroundItemsAsync(int playerId, domain::CustomItemKey key,
                                              std::stop_token token = {});
    // A default argument belongs to the type the call is made through, so a call through the
    // interface takes the interface's default, not this one. This applies to the other overrides
    // too.
    Task<Backgrounds> Get01BackgroundItemsAsync(int playerId, std::stop_token token = {}) override;
    Task<Backgrounds> GetCrBackgroundItemsAsync(int playerId, std::stop_token token = {}) override;
    Task<Backgrounds> GetPracticeBackgroundItemsAsync(int playerId, std::stop_token token = {}) override;

    // Expects one of the award keys; the seven overrides below each supply theirs.
    Task<AwardMovies> GetAwardItemsAsync(int playerId, domain::CustomItemKey key, std::stop_token token = {});
    Task<AwardMovies> GetTon80ItemsAsync(int playerId, std::stop_token token = {}) override;
    Task<AwardMovies> Get3InTheBlackItemsAsync(int playerId, std::stop_token token = {}) override;
    Task<AwardMovies> Get3InTheBedItemsAsync(int playerId, std::stop_token token = {}) override;
    Task<AwardMovies> GetHatTrickItemsAsync(int playerId, std::stop_token token = {}) override;
    Task<AwardMovies> GetWhiteHorseItemsAsync(int playerId, std::stop_token token = {}) override;
    Task<AwardMovies> GetHighTonItemsAsync(int playerId, std::stop_token token = {}) override;
    Task<AwardMovies> GetLowTonItemsAsync(int playerId, std::stop_token token = {}) override;

    // Expects one of the hit effect keys, such as `HitT20`; sound keys belong to the methods
    // further down.
    Task<HitEffects> GetHitEffectItemsAsync(int playerId, domain::CustomItemKey key,
                                            std::stop_token token = {});
    Task<HitEffects> GetT20HitItemsAsync(int playerId, std::stop_token token = {}) override;
    Task<HitEffects> GetDBullHitItemsAsync(int playerId, std::stop_token token = {}) override;
    Task<HitEffects> GetSBullHitItemsAsync(int playerId, std::stop_token token = {}) override;

    // For the single and double bull sounds only by convention: the key is not checked, and it
    // decides which slot is asked for.
    Task<Sounds> GetSpecialHitSoundItemsAsync(int playerId, domain::CustomItemKey key,
                                              std::stop_token token = {});
    Task<Sounds> GetSBullSoundItemsAsync(int playerId, std::stop_token token = {});
    Task<Sounds> GetDBullSoundItemsAsync(int playerId, std::stop_token token = {});

    // Separate from the special hit sounds because the server is asked with another request type.
    Task<Sounds> GetHitSoundItemsAsync(int playerId, domain::CustomItemKey key, std::stop_token token = {});
    Task<Sounds> GetNormalHitSoundItemsAsync(int playerId, std::stop_token token = {});
    Task<Sounds> GetCRHitSoundItemsAsync(int playerId, std::stop_token token = {});

    /// There is one such slot, so the key is not consulted.
    Task<Sounds> GetPlayerChangeSoundItemsAsync(int playerId, domain::CustomItemKey key,
                                                std::stop_token token = {});
    // The second argument tells the overloads apart: a key picks the one above, while a token or
    // nothing picks this one.
    Task<Sounds> GetPlayerChangeSoundItemsAsync(int playerId, std::stop_token token = {});

private:
    application::SessionRepositoryPtr _applicationSessionRepository;
};

} // namespace kemu::usecases
