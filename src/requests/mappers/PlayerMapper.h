#pragma once

#include "domain/player/Player.h"
#include "graphql/types/Player.h"

#include <vector>

namespace kemu::requests {

namespace GraphQLTypeMapper {

/// An absent size is the 15.5-inch board.
domain::BoardSize ToDomainModel(std::optional<graphql::GraphQLTypes::BoardSize> size);

/// Who the player is, and no more. A guest gets an animal's name.
domain::PlayerPtr ToSimpleDomainModel(const graphql::GraphQLTypes::Player& player);

/// With statistics and totals; without status and country.
domain::PlayerPtr ToDomainModel(const graphql::GraphQLTypes::Player& player);

/// With everything.
domain::PlayerPtr ToDomainModel(const graphql::GraphQLTypes::Player& player,
                                const std::vector<domain::Country>& countries);

/// The country with exactly this two-letter code, or else the United States. Throws
/// `InvalidOperation` when the list has neither.
const domain::Country& FindCountry(const std::vector<domain::Country>& countries,
                                   const std::optional<QString>& code);

} // namespace GraphQLTypeMapper

namespace WebSocketEntitiesTypeMapper {
/// The sender of a live message.
domain::PlayerPtr ToDomainModel(const graphql::GraphQLTypes::Player& player);
} // namespace WebSocketEntitiesTypeMapper

} // namespace kemu::requests
