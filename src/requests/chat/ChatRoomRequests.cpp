#include "requests/chat/ChatRoomRequests.h"

#include "application/Errors.h"
#include "graphql/Exceptions.h"
#include "graphql/responses/ClosePrivateChatRoomResponse.h"
#include "graphql/responses/CreatePrivateChatRoomResponse.h"
#include "graphql/responses/GetChatRoomListResponse.h"
#include "graphql/responses/GetPrivateChatRoomResponse.h"
#include "graphql/types/ChatMember.h"
#include "graphql/types/ChatMessageConnection.h"
#include "requests/chat/PageQuery.h"
#include "requests/mappers/ChatMapper.h"
#include "requests/mappers/PageMapper.h"
#include "requests/mappers/PlayerMapper.h"

namespace kemu::requests {

namespace {

using graphql::ErrorCode;

bool IsRefusal(const std::exception_ptr& failure, ErrorCode code)
{
    const auto* refusal = ExceptionAs<graphql::GraphQLError>(failure);
    return refusal && refusal->Response.FirstErrorCode() == code;
}

QString LatestText(const GraphQLTypes::ChatRoom& room)
{
    if (!room.messages || !room.messages->edges || room.messages->edges->empty())
        return {};
    return Require(Require(room.messages->edges->front()).node).content.value_or(QString());
}

std::optional<domain::ChatInfo> ToListedRoom(const GraphQLTypes::ChatRoom& room, int selfPlayerId,
                                             const std::vector<domain::Country>& countries)
{
    for (const auto& member : Require(room.members)) {
        if (const auto& player = Require(member).player; player && player->id != selfPlayerId) {
            return domain::ChatInfo(GraphQLTypeMapper::ToDomainModel(*player, countries), LatestText(room),
                                    room.id, room.unread_count);
        }
    }
    return std::nullopt;
}

Task<ChatRoomList::PageInfo> LoadRoomsAsync(PageQuery query, std::optional<QString> cursor, int selfPlayerId,
                                            domain::CountriesRepositoryPtr countriesRepository)
{
    const auto countries = co_await Require(countriesRepository).LoadAllCountriesAsync();
    while (true) {
        const auto answer = co_await query.PostAsync<graphql::GetChatRoomListResponse>(cursor);
        const auto& rooms = Require(answer.chat_room_list);
        auto page =
            GraphQLTypeMapper::ToPage<domain::ChatInfo>(rooms, [&](const GraphQLTypes::ChatRoom& room) {
                return ToListedRoom(room, selfPlayerId, countries);
            });

        // An empty page ends a list, so one whose rooms were all left out would hide those behind it.
        const auto& edges = Require(rooms.edges);
        if (!page.Items.empty() || !page.HasNextPage || edges.empty() || edges.back()->cursor == cursor)
            co_return page;
        cursor = edges.back()->cursor;
    }
}

} // namespace

Json GetPrivateChatRoom::args() const
{
    return Input({{"ownPlayerId", Require(_self).ID}, {"targetPlayerId", Require(_opponent).ID}});
}

Task<std::optional<domain::ChatInfo>> GetPrivateChatRoom::CallAPIAction(std::stop_token token)
{
    try {
        const auto answer =
            co_await PostAsync<graphql::GetPrivateChatRoomResponse>(APIName::GetPrivateChatRoom, token);
        co_return GraphQLTypeMapper::ToDomainModel(Require(answer.find_private_chat_room), _opponent);
    } catch (const graphql::GraphQLError& failure) {
        if (failure.Response.FirstErrorCode() != ErrorCode::ChatRoomNotFound)
            throw;
    }
    co_return std::nullopt;
}

Json CreatePrivateChatRoom::args() const
{
    const auto member = [](const domain::PlayerPtr& player) {
        return Json{{"playerId", Require(player).ID}};
    };
    return Input({{"type", domain::NameOf(domain::ChatRoomType::Private)},
                  {"members", Json::array({member(_self), member(_opponent)})}});
}

Task<domain::ChatInfo> CreatePrivateChatRoom::CallAPIAction(std::stop_token token)
{
    try {
        const auto answer =
            co_await PostAsync<graphql::CreatePrivateChatRoomResponse>(APIName::CreateChatRoom, token);
        co_return GraphQLTypeMapper::ToDomainModel(Require(answer.create_chat_room), _opponent);
    } catch (...) {
        const std::exception_ptr cause = std::current_exception();
        if (IsRefusal(cause, ErrorCode::Unauthenticated))
            throw;
        if (IsRefusal(cause, ErrorCode::PlayerNotFound))
            throw application::CreateChatRoomFailedByPlayerNotFound(cause);
        if (IsRefusal(cause, ErrorCode::ExceededMemberLimit))
            throw application::CreateChatRoomFailedByMemberCountExceededLimit(cause);
        throw application::CreateChatRoomFailed(cause);
    }
}

Json ClosePrivateChatRoom::args() const
{
    return Input({{"roomId", _roomId}, {"playerId", Require(_self).ID}});
}

Task<bool> ClosePrivateChatRoom::CallAPIAction(std::stop_token token)
{
    try {
        const auto answer =
            co_await PostAsync<graphql::ClosePrivateChatRoomResponse>(APIName::CloseChatRoom, token);
        co_return answer.close_chat_room == GraphQLTypes::SuccessResponse::success;
    } catch (...) {
        const std::exception_ptr cause = std::current_exception();
        if (IsRefusal(cause, ErrorCode::Unauthenticated))
            throw;
        throw Exception(
            u"%1: %2\n%3"_s.arg(ExceptionName(cause), ExceptionMessage(cause), ExceptionStackTrace(cause)));
    }
}

GetChatRoomList::GetChatRoomList(int selfPlayerId, QString type,
                                 domain::CountriesRepositoryPtr countriesRepository, int first,
                                 std::optional<QString> after, int itemCountPerPage)
    : FirstPageRequest(itemCountPerPage)
    , _countriesRepository(std::move(countriesRepository))
    , _selfPlayerId(selfPlayerId)
    , _type(std::move(type))
    , _first(first)
    , _after(std::move(after))
{}

Json GetChatRoomList::args() const
{
    return Input(
        {{"playerId", _selfPlayerId}, {"type", _type}, {"args", {{"first", _first}, {"after", _after}}}});
}

GetChatRoomList::Loader GetChatRoomList::MakeLoader(std::stop_token token) const
{
    const PageQuery query{APIName::ChatRoomList, args(), AccessToken().Token, std::move(token)};
    return [query, self = _selfPlayerId, countries = _countriesRepository](std::optional<QString> cursor,
                                                                           int /*count*/) {
        return LoadRoomsAsync(query, std::move(cursor), self, countries);
    };
}

} // namespace kemu::requests
