#pragma once

#include "domain/social/Chat.h"
#include "requests/FirstPageRequest.h"

namespace kemu::requests {

using ChatMessageList = PageableListWithStringCursor<domain::ChatMessage>;
using ChatMessageListPtr = std::shared_ptr<ChatMessageList>;

/// A room's messages as `playerId` reads them, newest first. Every load asks for `recordNum` of them.
class FetchChatMessages final : public FirstPageRequest<domain::ChatMessage>
{
public:
    FetchChatMessages(int roomId, int playerId, int recordNum, int itemCountPerPage)
        : FirstPageRequest(itemCountPerPage)
        , _roomId(roomId)
        , _playerId(playerId)
        , _recordNum(recordNum)
    {}

private:
    Json args() const override;
    Loader MakeLoader(std::stop_token token) const override;

    int _roomId;
    int _playerId;
    int _recordNum;
};

/// Fails with `BlockedFriendship` when the other player blocks the poster, and with `BlockingFriendship`
/// the other way round.
class PostMessage final : public GraphQLRequestBase<domain::ChatMessage>
{
public:
    PostMessage(int selfPlayerId, int roomId, QString message)
        : _selfPlayerId(selfPlayerId)
        , _roomId(roomId)
        , _message(std::move(message))
    {}

private:
    Json args() const override;
    Task<domain::ChatMessage> CallAPIAction(std::stop_token token) override;

    int _selfPlayerId;
    int _roomId;
    QString _message;
};

class SendDirectMessage final : public GraphQLRequestBase<bool>
{
public:
    SendDirectMessage(int fromPlayerId, int toPlayerId, QString content)
        : _fromPlayerId(fromPlayerId)
        , _toPlayerId(toPlayerId)
        , _content(std::move(content))
    {}

private:
    Json args() const override;
    Task<bool> CallAPIAction(std::stop_token token) override;

    int _fromPlayerId;
    int _toPlayerId;
    QString _content;
};

} // namespace kemu::requests
