#pragma once

#include "domain/customize/CustomItemKey.h"
#include "domain/game/GameCode.h"
#include "graphql/types/AwardKey.h"
#include "graphql/types/GameCode.h"
#include "graphql/types/HitEffectType.h"
#include "graphql/types/SoundType.h"

namespace kemu::requests {

/// Customize slots and games as the schema names them. A slot of another kind, or a schema value that has
/// no slot, throws `NotSupported`.
namespace GraphQLTypeMapper {

graphql::GraphQLTypes::AwardKey ToAwardKey(const domain::CustomItemKey& key);
domain::CustomItemKey ToCustomItemKey(graphql::GraphQLTypes::AwardKey awardKey);

graphql::GraphQLTypes::SoundType ToSoundType(const domain::CustomItemKey& key);
domain::CustomItemKey ToCustomItemKey(graphql::GraphQLTypes::SoundType soundType);

/// Throws `ArgumentOutOfRange` for the games from `HyperBull` on.
graphql::GraphQLTypes::GameCode ToGraphQLType(domain::GameCode code);

/// The game under which the server files a background slot or a hit-sound slot.
graphql::GraphQLTypes::GameCode ToBackgroundGameCode(const domain::CustomItemKey& key);
graphql::GraphQLTypes::GameCode ToHitSoundGameCode(const domain::CustomItemKey& key);

} // namespace GraphQLTypeMapper

/// Both throw `ArgumentError` for anything but the three hit effects.
namespace CustomizeItemKeyExtensions {

graphql::GraphQLTypes::HitEffectType ToGraphQLTypeHitEffect(const domain::CustomItemKey& key);
domain::CustomItemKey FromGraphQLTypeHitEffect(graphql::GraphQLTypes::HitEffectType type);

} // namespace CustomizeItemKeyExtensions

} // namespace kemu::requests
