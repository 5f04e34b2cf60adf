/*
 * Copies the follow and block flags of friendship states into the domain's form.
 */
#pragma once

#include "domain/social/PlayerRelationShip.h"
#include "graphql/types/FriendshipState.h"
#include "platform/Checked.h"

#include <vector>

namespace kemu::requests::GraphQLTypeMapper {

// Gives one result for each entry, in the order received and with none skipped, so results can be
// matched to entries by index. An empty list gives an empty vector.
inline std::vector<domain::RelationShipFlags>
ToRelationShips(const graphql::List<graphql::Ref<graphql::GraphQLTypes::FriendshipState>>& states)
{
    std::vector<domain::RelationShipFlags> relations;
    for (const auto& entry : Require(states)) {
        const auto& state = Require(entry);
        relations.push_back({.Followed = state.followed,
                             .Following = state.following,
                             .Blocked = state.blocked,
                             .Blocking = state.blocking});
    }
    return relations;
}

} // namespace kemu::requests::GraphQLTypeMapper
