#pragma once

#include "domain/player/Player.h"
#include "platform/DateTime.h"

#include <QString>

#include <optional>

namespace kemu::domain {

enum class ChatRoomType
{
    Club = 0,
    Group = 1,
    Private = 2
};

/// "club", "group" or "private".
QString NameOf(ChatRoomType type);

/// A chat room as the room list shows it.
struct ChatInfo
{
    ChatInfo(PlayerPtr partner, QString lastMessage, int roomId, std::optional<int> unReadCount);

    /// The chat partner.
    PlayerPtr Player;
    /// The room's last message.
    QString Message;
    int RoomId = 0;
    int UnReadCount = 0;
    /// Set while the room list is being edited.
    bool IsEdit = false;

    void AllRead() { UnReadCount = 0; }
};

struct ChatMessage
{
    /// Throws `MissingValue` without an author.
    ChatMessage(int ownPlayerId, QString content, DateTime postedAt, PlayerPtr postedBy, int roomId);

    QString Content;
    DateTime PostedAt;
    PlayerPtr PostedBy;
    int RoomId = 0;
    bool IsMyPost = false;
    /// The server's id of the post; none for a line of the live channel, and where the server gives none.
    std::optional<QString> Id;

    /// The same post: room, author, time and `IsMyPost`. The content takes no part.
    bool operator==(const ChatMessage& other) const;
    /// The same post with the same content.
    bool Equals(const ChatMessage& other) const;
    /// The same post of the server: by the ids where both have one, otherwise by author, time and text.
    bool IsSamePost(const ChatMessage& other) const;
};

std::size_t qHash(const ChatMessage& message, std::size_t seed = 0);

} // namespace kemu::domain
