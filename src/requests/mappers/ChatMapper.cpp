/*
 * Builds domain chat objects from schema records, turning a missing room name or message text into
 * an empty string.
 */
#include "requests/mappers/ChatMapper.h"

#include "platform/Checked.h"
#include "requests/mappers/PlayerMapper.h"

namespace kemu::requests {

domain::ChatInfo GraphQLTypeMapper::ToDomainModel(const graphql::GraphQLTypes::ChatRoom& room,
                                                  domain::PlayerPtr otherMember)
{
    return {std::move(otherMember), room.name.value_or(QString()), room.id, room.unread_count};
}

domain::ChatMessage GraphQLTypeMapper::ToDomainModel(const graphql::GraphQLTypes::ChatMessage& message,
                                                     int ownPlayerId)
{
    // The sender must be present, unlike the text. The id is assigned afterwards because it isn't
    // among the constructor's arguments.
    domain::ChatMessage post(ownPlayerId, message.content.value_or(QString()), message.posted_at,
                             ToSimpleDomainModel(Require(message.posted_by)), message.room_id);
    post.Id = message.id;
    return post;
}

} // namespace kemu::requests
