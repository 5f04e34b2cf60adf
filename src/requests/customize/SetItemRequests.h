#pragma once

#include "requests/GraphQLRequestBase.h"
#include "requests/customize/ItemKinds.h"

namespace kemu::requests {

/// Makes an item the player's choice for the item's own slot. Gives the item as the server reports it, or
/// the given one when the server reports none.
template <typename Kind>
class SetItemRequest final : public GraphQLRequestBase<typename Kind::ItemPtr>
{
public:
    using ItemPtr = Kind::ItemPtr;

    /// Backgrounds and hit sounds refuse an item of another slot here, with `NotSupported`. With the other
    /// kinds it fails the run.
    SetItemRequest(int playerId, ItemPtr item);

private:
    Json args() const override;
    Task<ItemPtr> CallAPIAction(std::stop_token token) override;

    int _playerId;
    ItemPtr _item;
};

using SetAwardMovie = SetItemRequest<ItemKinds::AwardMovie>;
using SetGameBackground = SetItemRequest<ItemKinds::GameBackground>;
using SetHitEffect = SetItemRequest<ItemKinds::HitEffect>;
using SetHitSound = SetItemRequest<ItemKinds::HitSound>;
using SetPlayerChangeSound = SetItemRequest<ItemKinds::PlayerChangeSound>;
using SetSpecialHitSound = SetItemRequest<ItemKinds::SpecialHitSound>;

} // namespace kemu::requests
