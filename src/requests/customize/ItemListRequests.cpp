/*
 * Fetches a slot's items, either all that the store lists or just the purchased ones, through one
 * template driven by the kind's row. `args` builds the input from the row, `CallAPIAction` posts
 * it, and `ItemsOf` flattens the answer's edges and nodes into domain items. Items are filed under
 * the requested key, except purchased hit effects, which have a specialization of their own.
 */
#include "requests/customize/ItemListRequests.h"

#include "graphql/responses/GetPurchasedHitEffectResponse.h"
#include "requests/customize/ItemFromRecord.h"
#include "requests/customize/ItemKindTable.h"

namespace kemu::requests {

namespace {

// `slotOf` chooses the key for each node, which is the one point where the two versions of
// `CallAPIAction` differ in building items.
template <typename Kind, typename Connection, typename SlotOf>
std::vector<typename Kind::ItemPtr> ItemsOf(const graphql::Ref<Connection>& connection, SlotOf slotOf)
{
    std::vector<typename Kind::ItemPtr> items;
    // The connection, its edge list, each edge and each node are nullable in the answer, so every
    // level passes through `Require` before use.
    for (const auto& edge : Require(Require(connection).edges)) {
        const auto& node = Require(Require(edge).node);
        items.push_back(ItemFromRecord<Kind>(
            node,
            {.Key = slotOf(node), .Purchased = node.isPurchased, .IsNew = node.isNew, .Price = node.price}));
    }
    return items;
}

} // namespace

template <typename Kind, ItemScope Scope>
ItemListRequest<Kind, Scope>::ItemListRequest(int playerId, domain::CustomItemKey key)
    requires(!HasOneSlot)
    : _playerId(playerId)
    , _key(key)
{
    // The name is thrown away; the call is made for the exception it raises on a key that has no
    // game.
    if (RowOf<Kind>.SlotIsGame)
        RowOf<Kind>.SlotName(key);
}

template <typename Kind, ItemScope Scope>
Json ItemListRequest<Kind, Scope>::args() const
{
    const auto& row = RowOf<Kind>;
    const bool onlyPurchased = Scope == ItemScope::Purchased;

    Json input{{"playerId", _playerId}};
    if (row.SlotField)
        input[row.SlotField] = row.SlotName(_key);
    input["onlyPurchased"] = onlyPurchased;
    // For purchased backgrounds this gives `first` = 30, for purchased award movies 50.
    input["pagination"] = {{"first", onlyPurchased ? row.PurchasedPageSize : row.StorePageSize}};
    return Input(std::move(input));
}

template <typename Kind, ItemScope Scope>
auto ItemListRequest<Kind, Scope>::CallAPIAction(std::stop_token token) -> Task<Items>
{
    using Answer = decltype(RowOf<Kind>)::ListAnswer;
    const auto answer = co_await this->template PostAsync<Answer>(RowOf<Kind>.ListOperation, token);
    // The lambda captures `this` but runs only inside `ItemsOf`, before the coroutine returns.
    co_return ItemsOf<Kind>(answer.*RowOf<Kind>.List, [this](const auto& /*node*/) { return _key; });
}

// Must stand before the explicit instantiations below, since a member can't be specialized after
// it has been instantiated implicitly. `args` remains the general one, so `_key` is still sent.
template <>
auto GetMyPurchasedHitEffectItems::CallAPIAction(std::stop_token token) -> Task<Items>
{
    // Uses another answer type than the row's, because these nodes are read for their
    // `hitEffectType`.
    const auto answer =
        co_await PostAsync<graphql::GetPurchasedHitEffectResponse>(APIName::GetHitEffectItemInStore, token);
    co_return ItemsOf<ItemKinds::HitEffect>(answer.get_store_hit_effect_item_list, [](const auto& node) {
        return CustomizeItemKeyExtensions::FromGraphQLTypeHitEffect(node.hitEffectType);
    });
}

// The template bodies live in this source file, so each combination of kind and scope that other
// sources use has to be instantiated here; a new kind needs a line for both scopes.
template class ItemListRequest<ItemKinds::AwardMovie, ItemScope::Store>;
template class ItemListRequest<ItemKinds::GameBackground, ItemScope::Store>;
template class ItemListRequest<ItemKinds::HitEffect, ItemScope::Store>;
template class ItemListRequest<ItemKinds::HitSound, ItemScope::Store>;
template class ItemListRequest<ItemKinds::PlayerChangeSound, ItemScope::Store>;
template class ItemListRequest<ItemKinds::SpecialHitSound, ItemScope::Store>;
template class ItemListRequest<ItemKinds::AwardMovie, ItemScope::Purchased>;
template class ItemListRequest<ItemKinds::GameBackground, ItemScope::Purchased>;
template class ItemListRequest<ItemKinds::HitEffect, ItemScope::Purchased>;
template class ItemListRequest<ItemKinds::HitSound, ItemScope::Purchased>;
template class ItemListRequest<ItemKinds::PlayerChangeSound, ItemScope::Purchased>;
template class ItemListRequest<ItemKinds::SpecialHitSound, ItemScope::Purchased>;

} // namespace kemu::requests
