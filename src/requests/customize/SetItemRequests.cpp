/*
 * Sets the player's choice for the slot that the item itself carries, using the kind's row for the
 * operation and field names. The constructor checks the item, `args` sends it, and `CallAPIAction`
 * rebuilds it from the answer.
 */
#include "requests/customize/SetItemRequests.h"

#include "requests/customize/ItemFromRecord.h"
#include "requests/customize/ItemKindTable.h"

namespace kemu::requests {

template <typename Kind>
SetItemRequest<Kind>::SetItemRequest(int playerId, ItemPtr item) : _playerId(playerId)
                                                                 , _item(std::move(item))
{
    // `Require` runs once here, so the other methods can use `_item` directly.
    const domain::CustomItemKey& key = Require(_item).Key();
    if (RowOf<Kind>.SlotIsGame)
        RowOf<Kind>.SlotName(key);
}

template <typename Kind>
Json SetItemRequest<Kind>::args() const
{
    const auto& row = RowOf<Kind>;

    Json input{{"playerId", _playerId}};
    if (row.SlotField) {
        const Json slot = row.SlotName(_item->Key());
        // A hit sound for `SoundCRHit` sends a list holding the one name of `Cricket`; an award
        // movie sends the bare name.
        input[row.SlotField] = row.SlotIsGame ? Json::array({slot}) : slot;
    }
    // A built-in item is sent as an explicit JSON null in place of its id.
    input[row.ItemIdField] = _item->IsDefaultItem() ? Json() : Json(_item->Id());
    return Input(std::move(input));
}

template <typename Kind>
auto SetItemRequest<Kind>::CallAPIAction(std::stop_token token) -> Task<ItemPtr>
{
    using Answer = decltype(RowOf<Kind>)::SetAnswer;
    const auto answer = co_await this->template PostAsync<Answer>(RowOf<Kind>.SetOperation, token);
    const auto& chosen = answer.*RowOf<Kind>.Chosen;
    if (!chosen)
        co_return _item;
    // Key, newness and price are carried over from the given item; only the id and addresses come
    // from the record.
    co_return ItemFromRecord<Kind>(
        *chosen, {.Key = _item->Key(), .Purchased = true, .IsNew = _item->IsNew(), .Price = _item->Price()});
}

template class SetItemRequest<ItemKinds::AwardMovie>;
template class SetItemRequest<ItemKinds::GameBackground>;
template class SetItemRequest<ItemKinds::HitEffect>;
template class SetItemRequest<ItemKinds::HitSound>;
template class SetItemRequest<ItemKinds::PlayerChangeSound>;
template class SetItemRequest<ItemKinds::SpecialHitSound>;

} // namespace kemu::requests
