/*
 * Lists what a player can choose from in a customize slot and saves the player's own background,
 * in both cases with requests run through `RunNew`. The key decides which listing is asked for,
 * and helper coroutines put the items that need no purchase in front of the answer. They take the
 * session by value, so a running call does not lean on the repository object. Saving takes two
 * requests in a row, as the second is built from the answer to the first.
 */
#include "usecases/customize/APIMyCustomizeItemRepository.h"

#include "domain/customize/PlayerCustomSettings.h"
#include "requests/customize/ItemListRequests.h"
#include "requests/customize/OriginalBackgroundRequests.h"
#include "requests/uploads/UploadOriginalBackgroundRequest.h"
#include "usecases/customize/RunNew.h"

#include <algorithm>

namespace kemu::usecases {

using domain::CustomCategory;
using domain::CustomItemKey;

namespace {

using Items = std::vector<domain::CustomizeItemPtr>;

// A vector of one pointer type does not convert to a vector of another, so the purchased items are
// converted one by one. Two of them give three items: default, first, second. The listing is
// awaited before the default is looked up, so a failed listing hides a key that has no default.
template <typename ItemPtr>
Task<Items> AfterDefault(CustomItemKey key, Task<std::vector<ItemPtr>> listing)
{
    const std::vector<ItemPtr> purchased = co_await listing;
    Items items{APIMyCustomizeItemRepository::GetDefaultItem(key)};
    items.insert(items.end(), purchased.begin(), purchased.end());
    co_return items;
}

Task<Items> Backgrounds(application::SessionRepositoryPtr session, int playerId, CustomItemKey key,
                        std::stop_token token)
{
    Items items = co_await AfterDefault(
        key, RunNew<requests::GetMyPurchasedBackgroundItems>(session, token, playerId, key));
    const auto own = co_await RunNew<requests::GetMyOriginalBackground>(session, token, playerId, key);
    // Pushes the built-in item to second place. If either request fails, there is no list at all.
    items.insert(items.begin(), own);
    co_return items;
}

Task<Items> NoItems()
{
    co_return Items();
}

} // namespace

domain::CustomizeItemPtr APIMyCustomizeItemRepository::GetDefaultItem(const CustomItemKey& key)
{
    const Items& defaults = domain::PlayerCustomSettings::DefaultItems();
    const auto item = std::ranges::find(defaults, key, &domain::ICustomizeItem::Key);
    if (item == defaults.end())
        throw NotSupported(u"%1 is not background key."_s.arg(key.Name));
    return *item;
}

Task<Items> APIMyCustomizeItemRepository::GetCustomizeItemsAsync(int playerId, CustomItemKey key,
                                                                 std::stop_token token)
{
    using namespace requests;
    // A reference is enough here: this is no coroutine, and the helpers copy the session before
    // the call returns.
    const auto& session = _applicationSessionRepository;

    if (key.Category == CustomCategory::GameBackground)
        return Backgrounds(session, playerId, key, token);
    if (key.Category == CustomCategory::AwardMovie)
        return AfterDefault(key, RunNew<GetMyPurchasedAwardItems>(session, token, playerId, key));
    if (key.Category == CustomCategory::HitEffect)
        return AfterDefault(key, RunNew<GetMyPurchasedHitEffectItems>(session, token, playerId, key));
    if (key == CustomItemKey::SoundDBull || key == CustomItemKey::SoundSBull)
        return AfterDefault(key, RunNew<GetMyPurchasedSpecialHitSoundItems>(session, token, playerId, key));
    if (key == CustomItemKey::SoundNormalHit || key == CustomItemKey::SoundCRHit)
        return AfterDefault(key, RunNew<GetMyPurchasedHitSoundItems>(session, token, playerId, key));
    if (key == CustomItemKey::SoundPlayerChange)
        return AfterDefault(key, RunNew<GetMyPurchasedPlayerChangedSoundItems>(session, token, playerId));
    // Any other key gives an empty list, with no request and no lookup of a default, which would
    // throw.
    return NoItems();
}

Task<domain::OriginalBackgroundItemPtr> APIMyCustomizeItemRepository::SaveOriginalBackgroundAsync(
    int playerId, domain::OriginalBackgroundItemPtr item, QImage thumbnail, QImage preview,
    QImage gameBackground, std::stop_token token)
{
    const application::SessionRepositoryPtr session = _applicationSessionRepository;
    const CustomItemKey key = Require(item).Key();
    // The upload names the slot by its game code, the registration by the key itself. If the
    // upload fails, nothing is registered.
    const auto stored = co_await RunNew<requests::UploadOriginalBackgroundRequest>(
        session, token, playerId, key.ToRepresentativeGameCode(), thumbnail, preview, gameBackground);
    co_return co_await RunNew<requests::UploadOriginalBackground>(session, token, playerId, key,
                                                                  stored.ThumbnailKey, stored.PreviewKey,
                                                                  stored.ContentKey, stored.CustomizeItemId);
}

} // namespace kemu::usecases
