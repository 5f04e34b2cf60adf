#include "requests/social/RelationshipRequests.h"

#include "foundation/logging/Log.h"
#include "graphql/responses/BlockResponse.h"
#include "graphql/responses/CheckFriendshipResponse.h"
#include "graphql/responses/FollowResponse.h"
#include "graphql/responses/UnblockResponse.h"
#include "graphql/responses/UnfollowResponse.h"
#include "requests/mappers/RelationshipMapper.h"

namespace kemu::requests {

Task<int> Follow::CallAPIAction(std::stop_token token)
{
    Log::d(Describe(u"FollowAsync with %1,%2"_s));
    const auto answer = co_await PostAsync<graphql::FollowResponse>(APIName::Follow, token);
    co_return Require(answer.follow).id;
}

Task<int> UnFollow::CallAPIAction(std::stop_token token)
{
    Log::d(Describe(u"UnFollowAsync with %1,%2"_s));
    const auto answer = co_await PostAsync<graphql::UnfollowResponse>(APIName::Unfollow, token);
    co_return Require(answer.unfollow).id;
}

Task<bool> Block::CallAPIAction(std::stop_token token)
{
    Log::d(Describe(u"BlockAsync with %1,%2"_s));
    const auto answer = co_await PostAsync<graphql::BlockResponse>(APIName::Block, token);
    co_return Require(answer.block_follow).id != 0;
}

Task<bool> UnBlock::CallAPIAction(std::stop_token token)
{
    Log::d(Describe(u"UnBlockAsync with %1,%2"_s));
    const auto answer = co_await PostAsync<graphql::UnblockResponse>(APIName::Unblock, token);
    co_return Require(answer.unblock_follow).id != 0;
}

Json CheckFriendship::args() const
{
    return Input({{"playerId", _selfPlayerId}, {"targetPlayerIds", _targetPlayerIdList}});
}

Task<CheckFriendship::Response> CheckFriendship::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::CheckFriendshipResponse>(APIName::CheckFriendship, token);
    co_return GraphQLTypeMapper::ToRelationShips(answer.check_friendship);
}

} // namespace kemu::requests
