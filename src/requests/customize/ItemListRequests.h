#pragma once

#include "requests/GraphQLRequestBase.h"
#include "requests/customize/ItemKinds.h"

namespace kemu::requests {

enum class ItemScope
{
    Store,
    Purchased,
};

/// The first page of a slot's items, in the server's order. No later page is ever asked for.
template <typename Kind, ItemScope Scope>
class ItemListRequest final : public GraphQLRequestBase<std::vector<typename Kind::ItemPtr>>
{
    static constexpr bool HasOneSlot = std::same_as<Kind, ItemKinds::PlayerChangeSound>;

public:
    using Items = std::vector<typename Kind::ItemPtr>;

    /// Backgrounds and hit sounds refuse a slot of another kind here, with `NotSupported`. With the other
    /// kinds it fails the run.
    ItemListRequest(int playerId, domain::CustomItemKey key)
        requires(!HasOneSlot);
    explicit ItemListRequest(int playerId)
        requires HasOneSlot
        : _playerId(playerId)
        , _key(domain::CustomItemKey::SoundPlayerChange)
    {}

private:
    Json args() const override;
    Task<Items> CallAPIAction(std::stop_token token) override;

    int _playerId;
    domain::CustomItemKey _key;
};

using GetCustomAwardItemsInStore = ItemListRequest<ItemKinds::AwardMovie, ItemScope::Store>;
using GetCustomBackgroundItemsInStore = ItemListRequest<ItemKinds::GameBackground, ItemScope::Store>;
using GetCustomizeHitEffectItemsInStore = ItemListRequest<ItemKinds::HitEffect, ItemScope::Store>;
using GetCustomHitSoundItemsInStore = ItemListRequest<ItemKinds::HitSound, ItemScope::Store>;
using GetCustomPlayerChangeSoundItemInStore = ItemListRequest<ItemKinds::PlayerChangeSound, ItemScope::Store>;
using GetCustomSpecialHitSoundItemInStore = ItemListRequest<ItemKinds::SpecialHitSound, ItemScope::Store>;

using GetMyPurchasedAwardItems = ItemListRequest<ItemKinds::AwardMovie, ItemScope::Purchased>;
using GetMyPurchasedBackgroundItems = ItemListRequest<ItemKinds::GameBackground, ItemScope::Purchased>;
/// Unlike the others, it files each item under the slot that the server names for it.
using GetMyPurchasedHitEffectItems = ItemListRequest<ItemKinds::HitEffect, ItemScope::Purchased>;
using GetMyPurchasedHitSoundItems = ItemListRequest<ItemKinds::HitSound, ItemScope::Purchased>;
using GetMyPurchasedPlayerChangedSoundItems =
    ItemListRequest<ItemKinds::PlayerChangeSound, ItemScope::Purchased>;
using GetMyPurchasedSpecialHitSoundItems = ItemListRequest<ItemKinds::SpecialHitSound, ItemScope::Purchased>;

} // namespace kemu::requests
