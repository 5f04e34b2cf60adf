/*
 * Declares the conversions from chat records to domain objects; callers supply the other member or
 * their own player id.
 */
#pragma once

#include "domain/social/Chat.h"
#include "graphql/types/ChatMessage.h"
#include "graphql/types/ChatRoom.h"

namespace kemu::requests::GraphQLTypeMapper {

domain::ChatInfo ToDomainModel(const graphql::GraphQLTypes::ChatRoom& room, domain::PlayerPtr otherMember);
domain::ChatMessage ToDomainModel(const graphql::GraphQLTypes::ChatMessage& message, int ownPlayerId);

} // namespace kemu::requests::GraphQLTypeMapper
