/*
 * Describes how each kind of customize item travels to and from the server, as one compile-time
 * row per kind. The list and set request templates look up `RowOf<Kind>` to learn which operation
 * to post, which member of the answer holds the result, and under which field names the slot and
 * the item id are sent. The slot's name comes from a converter in the mapper, which throws for a
 * key outside its table, so calling it also serves as a check of the key.
 */
#pragma once

#include "graphql/APIName.h"
#include "graphql/responses/GetCustomBackgroundItemsInStoreResponse.h"
#include "graphql/responses/GetCustomizeAwardItemsResponse.h"
#include "graphql/responses/GetHitEffectItemsInStoreResponse.h"
#include "graphql/responses/GetMyPurchasedHitSoundItemsResponse.h"
#include "graphql/responses/GetMyPurchasedPlayerChangeSoundItemsResponse.h"
#include "graphql/responses/GetMyPurchasedSpecialHitSoundItemsResponse.h"
#include "graphql/responses/SetAwardMovieResponse.h"
#include "graphql/responses/SetGameBackgroundResponse.h"
#include "graphql/responses/SetHitEffectResponse.h"
#include "graphql/responses/SetHitSoundResponse.h"
#include "graphql/responses/SetPlayerChangeSoundResponse.h"
#include "graphql/responses/SetSepecialHItSoundResponse.h"
#include "requests/GraphQLRequestBase.h"
#include "requests/customize/ItemKinds.h"
#include "requests/mappers/CustomizeMapper.h"

namespace kemu::requests {

/// All that differs between two kinds of item on the wire.
template <typename TListAnswer, typename Connection, typename TSetAnswer, typename Record>
struct ItemKindRow
{
    using ListAnswer = TListAnswer;
    using SetAnswer = TSetAnswer;

    // Store and purchased lists both post this operation; only the `onlyPurchased` flag and the
    // page size in the input tell them apart.
    graphql::API ListOperation;
    // A pointer to member, so shared code can pick the list out of an answer whose type differs by
    // kind. The row's template arguments are deduced from this member and from `Chosen`.
    graphql::Ref<Connection> TListAnswer::* List;
    graphql::API SetOperation;
    // The setter's result record. It may be null in an answer, and `SetItemRequest` then falls
    // back to the item it was given.
    graphql::Ref<Record> TSetAnswer::* Chosen;
    // The setter's input field for the item id. Lists don't send it.
    const char* ItemIdField = nullptr;
    /// Both null for a kind with one slot.
    const char* SlotField = nullptr;
    // May be called only where `SlotField` is set or `SlotIsGame` is true, because it is null for
    // a kind with one slot.
    QString (*SlotName)(const domain::CustomItemKey&) = nullptr;
    /// A game is checked when the request is made, and a setter sends it as a list of one.
    bool SlotIsGame = false;
    // The `first` value of the pagination input, and so the most items that one request asks for.
    // A row overrides these only where its kind uses another size.
    int StorePageSize = 50;
    int PurchasedPageSize = 50;
};

// Chains a key's conversion with the naming of the resulting schema value. The converter is a
// template argument, not a captured value, so each instance is a plain function whose address fits
// in a constexpr row.
template <auto Convert>
QString SlotNameBy(const domain::CustomItemKey& key)
{
    // `Convert` throws for a key it can't map, so no name is made for a wrong slot.
    return graphql::NameOf(Convert(key));
}

// The fallback has no members, so a request for a kind without a row of its own fails to compile
// instead of posting something wrong.
template <typename Kind>
inline constexpr auto RowOf = nullptr;

// `SlotIsGame` stays false, so the key is first converted when the input is built. `AwardTon80`,
// for instance, is sent as the name of `AwardKey::Ton80`.
template <>
inline constexpr auto RowOf<ItemKinds::AwardMovie> = ItemKindRow{
    .ListOperation = APIName::GetAwardMovieItemsInStore,
    .List = &graphql::GetCustomizeAwardItemsResponse::get_store_award_movie_item_list,
    .SetOperation = APIName::SetAwardMovieItem,
    .Chosen = &graphql::SetAwardMovieResponse::set_award_movie_item,
    .ItemIdField = "awardMovieItemId",
    .SlotField = "awardType",
    .SlotName = SlotNameBy<GraphQLTypeMapper::ToAwardKey>,
};

// The converter goes through the slot's representative game, so the server sees a game code, not a
// slot name. Both page sizes are 30 here.
template <>
inline constexpr auto RowOf<ItemKinds::GameBackground> = ItemKindRow{
    .ListOperation = APIName::GetStoreCustomizeItemList,
    .List = &graphql::GetCustomBackgroundItemsInStoreResponse::get_store_game_background_item_list,
    .SetOperation = APIName::SetGameBackground,
    .Chosen = &graphql::SetGameBackgroundResponse::set_game_background_item,
    .ItemIdField = "gameBackgroundItemId",
    .SlotField = "gameCode",
    .SlotName = SlotNameBy<GraphQLTypeMapper::ToBackgroundGameCode>,
    .SlotIsGame = true,
    .StorePageSize = 30,
    .PurchasedPageSize = 30,
};

// The two page sizes differ: the store list keeps the default of 50, while the purchased list asks
// for 30.
template <>
inline constexpr auto RowOf<ItemKinds::HitEffect> = ItemKindRow{
    .ListOperation = APIName::GetHitEffectItemInStore,
    .List = &graphql::GetHitEffectItemsInStoreResponse::get_store_hit_effect_item_list,
    .SetOperation = APIName::SetHitEffectItem,
    .Chosen = &graphql::SetHitEffectResponse::set_hit_effect_item,
    .ItemIdField = "hitEffectItemId",
    .SlotField = "hitEffectType",
    .SlotName = SlotNameBy<CustomizeItemKeyExtensions::ToGraphQLTypeHitEffect>,
    .PurchasedPageSize = 30,
};

// Shares the field name `gameCode` with backgrounds but needs its own converter, which accepts
// just the two hit-sound slots: `SoundNormalHit` becomes `ZeroOne` and `SoundCRHit` becomes
// `Cricket`.
template <>
inline constexpr auto RowOf<ItemKinds::HitSound> = ItemKindRow{
    .ListOperation = APIName::GetHitSoundItemInStore,
    .List = &graphql::GetMyPurchasedHitSoundItemsResponse::get_store_game_hit_sound_item_list,
    .SetOperation = APIName::SetHitSound,
    .Chosen = &graphql::SetHitSoundResponse::set_game_hit_sound_item,
    .ItemIdField = "gameHitSoundItemId",
    .SlotField = "gameCode",
    .SlotName = SlotNameBy<GraphQLTypeMapper::ToHitSoundGameCode>,
    .SlotIsGame = true,
};

// No slot members are set, so the requests leave the slot out of the input and never call the null
// `SlotName`.
template <>
inline constexpr auto RowOf<ItemKinds::PlayerChangeSound> = ItemKindRow{
    .ListOperation = APIName::GetPlayerChangeSoundItemInStore,
    .List = &graphql::GetMyPurchasedPlayerChangeSoundItemsResponse::get_store_player_change_sound_item_list,
    .SetOperation = APIName::SetPlayerChangeSound,
    .Chosen = &graphql::SetPlayerChangeSoundResponse::set_player_change_sound_item,
    .ItemIdField = "playerChangeSoundItemId",
};

// Covers the bull sounds, sent by sound type and not by game: `SoundDBull` goes out as
// `DoubleBullHit`, `SoundSBull` as `SingleBullHit`.
template <>
inline constexpr auto RowOf<ItemKinds::SpecialHitSound> = ItemKindRow{
    .ListOperation = APIName::GetSoundItemInStore,
    .List = &graphql::GetMyPurchasedSpecialHitSoundItemsResponse::get_store_sound_item_list,
    .SetOperation = APIName::SetSpecialHitSound,
    .Chosen = &graphql::SetSepecialHItSoundResponse::set_sound_item,
    .ItemIdField = "soundItemId",
    .SlotField = "soundType",
    .SlotName = SlotNameBy<GraphQLTypeMapper::ToSoundType>,
};

} // namespace kemu::requests
