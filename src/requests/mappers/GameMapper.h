#pragma once

#include "domain/game/GameCode.h"
#include "domain/game/Segment.h"
#include "graphql/types/GameCode.h"
#include "graphql/types/GameCodeForProfile.h"
#include "graphql/types/TargetSegment.h"

/// A game without a counterpart throws `ArgumentOutOfRange`, such a segment `InvalidOperation`.
namespace kemu::requests::GraphQLTypeMapper {

domain::GameCode ToModel(graphql::GraphQLTypes::GameCodeForProfile code);
graphql::GraphQLTypes::GameCodeForProfile ToGraphlQLTypeGameCodeForProfile(domain::GameCode code);

/// A played game. The server does not tell a 01 game's start score here, so each is `_301`.
domain::GameCode ToModel(std::optional<graphql::GraphQLTypes::GameCode> code);

domain::Segment ToModel(graphql::GraphQLTypes::TargetSegment segment);
graphql::GraphQLTypes::TargetSegment ToGraphQLType(const domain::Segment& segment);

} // namespace kemu::requests::GraphQLTypeMapper
