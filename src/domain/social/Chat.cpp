/*
 * Builds chat room entries and messages, and defines three degrees of equality for messages, each
 * resting on the one before: `==`, `Equals` and `IsSamePost`.
 */
#include "domain/social/Chat.h"

#include "domain/EnumNames.h"
#include "platform/Checked.h"

#include <QHashFunctions>

namespace kemu::domain {

QString NameOf(ChatRoomType type)
{
    return NameAt(type, {"club", "group", "private"});
}

ChatInfo::ChatInfo(PlayerPtr partner, QString lastMessage, int roomId, std::optional<int> unReadCount)
    : Player(std::move(partner))
    , Message(std::move(lastMessage))
    , RoomId(roomId)
    , UnReadCount(unReadCount.value_or(0))
{}

// `IsMyPost` is declared after `PostedBy` and so initialised later; it has to read the member, as
// the parameter has been moved from by then.
ChatMessage::ChatMessage(int ownPlayerId, QString content, DateTime postedAt, PlayerPtr postedBy, int roomId)
    : Content(std::move(content))
    , PostedAt(postedAt)
    , PostedBy(std::move(postedBy))
    , RoomId(roomId)
    , IsMyPost(Require(PostedBy).ID == ownPlayerId)
{}

bool ChatMessage::operator==(const ChatMessage& other) const
{
    return RoomId == other.RoomId && IsMyPost == other.IsMyPost && PostedAt == other.PostedAt &&
           Require(PostedBy) == Require(other.PostedBy);
}

bool ChatMessage::Equals(const ChatMessage& other) const
{
    return *this == other && Content == other.Content;
}

bool ChatMessage::IsSamePost(const ChatMessage& other) const
{
    return Id && other.Id ? *Id == *other.Id && RoomId == other.RoomId : Equals(other);
}

// Hashes just the fields that `==` compares. Adding `Content` or `Id` would give equal messages
// different hashes and break lookups in a `QSet` or `QHash`.
std::size_t qHash(const ChatMessage& message, std::size_t seed)
{
    return qHashMulti(seed, message.PostedAt.Ticks(), Require(message.PostedBy), message.RoomId,
                      message.IsMyPost);
}

} // namespace kemu::domain
