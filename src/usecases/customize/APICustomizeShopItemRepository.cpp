/*
 * Fetches the shop's items for one customization slot at a time. The named methods only choose a
 * `CustomItemKey` and pass it to the general method of their family, which starts that family's
 * request through `RunNew`. There are five families, each with its own request type: backgrounds,
 * award movies, hit effects, special hit sounds and hit sounds; the player change sound has a
 * sixth request, which takes no key. Nothing is kept between calls.
 */
#include "usecases/customize/APICustomizeShopItemRepository.h"

#include "requests/customize/ItemListRequests.h"
#include "usecases/customize/RunNew.h"

namespace kemu::usecases {

using domain::CustomItemKey;
using Shop = APICustomizeShopItemRepository;

// The key goes into the request without a check that it names a background, so a caller who uses
// this directly must pick one that does. The same holds for the other methods that forward a key.
Task<Shop::Backgrounds> Shop::GetBackgroundItemsAsync(int playerId, CustomItemKey key, std::stop_token token)
{
    // The session and the token come first; the player and the key after them describe what is
    // asked for.
    return RunNew<requests::GetCustomBackgroundItemsInStore>(_applicationSessionRepository, token, playerId,
                                                             key);
}

// Like the other named methods this is no coroutine: it hands back the task of the general method,
// so errors and the stop token reach the caller through that one task.
Task<Shop::Backgrounds> Shop::Get01BackgroundItemsAsync(int playerId, std::stop_token token)
{
    return GetBackgroundItemsAsync(playerId, CustomItemKey::GameBackground01, token);
}

Task<Shop::Backgrounds> Shop::GetCrBackgroundItemsAsync(int playerId, std::stop_token token)
{
    return GetBackgroundItemsAsync(playerId, CustomItemKey::GameBackgroundCr, token);
}

Task<Shop::Backgrounds> Shop::GetPracticeBackgroundItemsAsync(int playerId, std::stop_token token)
{
    return GetBackgroundItemsAsync(playerId, CustomItemKey::GameBackgroundPractice, token);
}

// Serves the seven award slots, from `AwardTon80` to `AwardLowTon`, with one request type. A new
// award slot needs just another named method with its key.
Task<Shop::AwardMovies> Shop::GetAwardItemsAsync(int playerId, CustomItemKey key, std::stop_token token)
{
    return RunNew<requests::GetCustomAwardItemsInStore>(_applicationSessionRepository, token, playerId, key);
}

Task<Shop::AwardMovies> Shop::GetTon80ItemsAsync(int playerId, std::stop_token token)
{
    return GetAwardItemsAsync(playerId, CustomItemKey::AwardTon80, token);
}

Task<Shop::AwardMovies> Shop::Get3InTheBlackItemsAsync(int playerId, std::stop_token token)
{
    return GetAwardItemsAsync(playerId, CustomItemKey::Award3InTheBlack, token);
}

Task<Shop::AwardMovies> Shop::Get3InTheBedItemsAsync(int playerId, std::stop_token token)
{
    return GetAwardItemsAsync(playerId, CustomItemKey::Award3InTheBed, token);
}

Task<Shop::AwardMovies> Shop::GetHatTrickItemsAsync(int playerId, std::stop_token token)
{
    return GetAwardItemsAsync(playerId, CustomItemKey::AwardHatTrick, token);
}

Task<Shop::AwardMovies> Shop::GetWhiteHorseItemsAsync(int playerId, std::stop_token token)
{
    return GetAwardItemsAsync(playerId, CustomItemKey::AwardWhiteHorse, token);
}

Task<Shop::AwardMovies> Shop::GetHighTonItemsAsync(int playerId, std::stop_token token)
{
    return GetAwardItemsAsync(playerId, CustomItemKey::AwardHighTon, token);
}

Task<Shop::AwardMovies> Shop::GetLowTonItemsAsync(int playerId, std::stop_token token)
{
    return GetAwardItemsAsync(playerId, CustomItemKey::AwardLowTon, token);
}

// Hit effects are the pictures' counterpart of the bull sounds below: `HitSBull` and `SoundSBull`
// are separate slots and go out as different requests.
Task<Shop::HitEffects> Shop::GetHitEffectItemsAsync(int playerId, CustomItemKey key, std::stop_token token)
{
    return RunNew<requests::GetCustomizeHitEffectItemsInStore>(_applicationSessionRepository, token, playerId,
                                                               key);
}

Task<Shop::HitEffects> Shop::GetT20HitItemsAsync(int playerId, std::stop_token token)
{
    return GetHitEffectItemsAsync(playerId, CustomItemKey::HitT20, token);
}

Task<Shop::HitEffects> Shop::GetDBullHitItemsAsync(int playerId, std::stop_token token)
{
    return GetHitEffectItemsAsync(playerId, CustomItemKey::HitDBull, token);
}

Task<Shop::HitEffects> Shop::GetSBullHitItemsAsync(int playerId, std::stop_token token)
{
    return GetHitEffectItemsAsync(playerId, CustomItemKey::HitSBull, token);
}

// Used for the two bull sounds. Other hit sounds go through `GetHitSoundItemsAsync`, whose request
// is a different one, so a key has to be paired with the right method.
Task<Shop::Sounds> Shop::GetSpecialHitSoundItemsAsync(int playerId, CustomItemKey key, std::stop_token token)
{
    return RunNew<requests::GetCustomSpecialHitSoundItemInStore>(_applicationSessionRepository, token,
                                                                 playerId, key);
}

Task<Shop::Sounds> Shop::GetSBullSoundItemsAsync(int playerId, std::stop_token token)
{
    return GetSpecialHitSoundItemsAsync(playerId, CustomItemKey::SoundSBull, token);
}

Task<Shop::Sounds> Shop::GetDBullSoundItemsAsync(int playerId, std::stop_token token)
{
    return GetSpecialHitSoundItemsAsync(playerId, CustomItemKey::SoundDBull, token);
}

// Covers `SoundNormalHit` and `SoundCRHit`, which the named methods below supply.
Task<Shop::Sounds> Shop::GetHitSoundItemsAsync(int playerId, CustomItemKey key, std::stop_token token)
{
    return RunNew<requests::GetCustomHitSoundItemsInStore>(_applicationSessionRepository, token, playerId,
                                                           key);
}

Task<Shop::Sounds> Shop::GetNormalHitSoundItemsAsync(int playerId, std::stop_token token)
{
    return GetHitSoundItemsAsync(playerId, CustomItemKey::SoundNormalHit, token);
}

Task<Shop::Sounds> Shop::GetCRHitSoundItemsAsync(int playerId, std::stop_token token)
{
    return GetHitSoundItemsAsync(playerId, CustomItemKey::SoundCRHit, token);
}

// The key is left unnamed because the request has no place for it: whichever key is passed, the
// same items are asked for.
Task<Shop::Sounds> Shop::GetPlayerChangeSoundItemsAsync(int playerId, CustomItemKey /*key*/,
                                                        std::stop_token token)
{
    return RunNew<requests::GetCustomPlayerChangeSoundItemInStore>(_applicationSessionRepository, token,
                                                                   playerId);
}

Task<Shop::Sounds> Shop::GetPlayerChangeSoundItemsAsync(int playerId, std::stop_token token)
{
    // The key only selects the overload that sends the request; without it this method would call
    // itself.
    return GetPlayerChangeSoundItemsAsync(playerId, CustomItemKey::SoundPlayerChange, token);
}

} // namespace kemu::usecases
