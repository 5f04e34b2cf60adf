#include "requests/chat/ChatMessageRequests.h"

#include "graphql/responses/PostMessageResponse.h"
#include "graphql/responses/SendDirectMessageResponse.h"
#include "graphql/responses/ViewChatMessageResponse.h"
#include "requests/chat/PageQuery.h"
#include "requests/mappers/ChatMapper.h"
#include "requests/mappers/PageMapper.h"
#include "requests/mappers/PlayerMapper.h"

namespace kemu::requests {

namespace {

Task<ChatMessageList::PageInfo> LoadMessagesAsync(PageQuery query, std::optional<QString> cursor,
                                                  int readerId)
{
    const auto answer = co_await query.PostAsync<graphql::ViewChatMessageResponse>(cursor);
    co_return GraphQLTypeMapper::ToPage<domain::ChatMessage>(
        Require(answer.view_chat_messages), [readerId](const GraphQLTypes::ChatMessage& message) {
            domain::ChatMessage post(readerId, message.content.value_or(QString()), message.posted_at,
                                     GraphQLTypeMapper::ToDomainModel(Require(message.posted_by)),
                                     message.room_id);
            post.Id = message.id;
            return post;
        });
}

} // namespace

Json FetchChatMessages::args() const
{
    return Input({{"roomId", _roomId},
                  {"playerId", _playerId},
                  {"args", {{"first", _recordNum}, {"after", nullptr}}}});
}

FetchChatMessages::Loader FetchChatMessages::MakeLoader(std::stop_token token) const
{
    const PageQuery query{APIName::view_chat_messages, args(), AccessToken().Token, std::move(token)};
    return [query, readerId = _playerId](std::optional<QString> cursor, int /*count*/) {
        return LoadMessagesAsync(query, std::move(cursor), readerId);
    };
}

Json PostMessage::args() const
{
    return Input({{"roomId", _roomId}, {"playerId", _selfPlayerId}, {"content", _message}});
}

Task<domain::ChatMessage> PostMessage::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::PostMessageResponse>(APIName::PostMessage, token);
    co_return GraphQLTypeMapper::ToDomainModel(Require(answer.post_chat_message), _selfPlayerId);
}

Json SendDirectMessage::args() const
{
    return Input({{"fromPlayerId", _fromPlayerId}, {"toPlayerId", _toPlayerId}, {"content", _content}});
}

Task<bool> SendDirectMessage::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::SendDirectMessageResponse>(APIName::SendDirectMessage, token);
    co_return answer.send_direct_message == GraphQLTypes::SuccessResponse::success;
}

} // namespace kemu::requests
