#include "requests/social/PlayerPageRequests.h"

#include "foundation/logging/Log.h"
#include "graphql/responses/BlockListResponse.h"
#include "graphql/responses/FollowersListResponse.h"
#include "graphql/responses/FollowingListResponse.h"
#include "graphql/responses/FriendListResponse.h"
#include "graphql/responses/SearchPlayersResponse.h"
#include "requests/mappers/PageMapper.h"
#include "requests/mappers/PlayerMapper.h"

namespace kemu::requests {

PlayerPageRequest::PlayerPageRequest(int itemCountPerPage, domain::CountriesRepositoryPtr countriesRepository,
                                     std::optional<QString> cursor)
    : _itemCountPerPage(itemCountPerPage)
    , _countriesRepository(std::move(countriesRepository))
    , _cursor(std::move(cursor))
{}

Json PlayerPageRequest::Pagination() const
{
    return {{"first", _itemCountPerPage}, {"after", _cursor}};
}

template <typename Answer, typename Connection>
Task<PlayerPage> PlayerPageRequest::LoadAsync(graphql::API api, Connection Answer::* connection,
                                              std::stop_token token)
{
    const auto countries = co_await Require(_countriesRepository).LoadAllCountriesAsync();
    const auto answer = co_await PostAsync<Answer>(api, token);
    co_return GraphQLTypeMapper::ToPage<domain::PlayerPtr>(
        Require(answer.*connection), [&](const GraphQLTypes::Player& player) {
            return GraphQLTypeMapper::ToDomainModel(player, countries);
        });
}

RelationPageRequest::RelationPageRequest(int playerId, std::optional<QString> searchString,
                                         int itemCountPerPage,
                                         domain::CountriesRepositoryPtr countriesRepository,
                                         std::optional<QString> cursor)
    : PlayerPageRequest(itemCountPerPage, std::move(countriesRepository), std::move(cursor))
    , _playerId(playerId)
    , _searchString(std::move(searchString))
{}

Json RelationPageRequest::args() const
{
    return Input({{"playerId", _playerId}, {"searchString", _searchString}, {"args", Pagination()}});
}

Task<PlayerPage> FetchFriendsNextPage::CallAPIAction(std::stop_token token)
{
    return LoadAsync(APIName::FriendList, &graphql::FriendListResponse::friend_list, token);
}

Task<PlayerPage> FetchFollowersNextPage::CallAPIAction(std::stop_token token)
{
    return LoadAsync(APIName::FollowerList, &graphql::FollowersListResponse::follower_list, token);
}

Task<PlayerPage> FetchFollowsNextPage::CallAPIAction(std::stop_token token)
{
    Log::d(u"FollowingListAsync with %1"_s.arg(PlayerId()));
    return LoadAsync(APIName::FollowList, &graphql::FollowingListResponse::follow_list, token);
}

Task<PlayerPage> FetchBlocksNextPage::CallAPIAction(std::stop_token token)
{
    return LoadAsync(APIName::BlockList, &graphql::BlockListResponse::block_list, token);
}

SearchPlayerLoadNextPage::SearchPlayerLoadNextPage(std::optional<QString> searchString,
                                                   std::optional<QString> countryCode,
                                                   domain::CountriesRepositoryPtr countriesRepository,
                                                   std::optional<QString> rank, int itemCountPerPage,
                                                   int ownUserId, std::optional<QString> cursor)
    : PlayerPageRequest(itemCountPerPage, std::move(countriesRepository), std::move(cursor))
    , _searchString(std::move(searchString))
    , _countryCode(std::move(countryCode))
    , _rank(std::move(rank))
    , _ownUserId(ownUserId)
{}

Json SearchPlayerLoadNextPage::args() const
{
    return Input({{"searchString", _searchString},
                  {"rank", _rank},
                  {"countryCode", _countryCode},
                  {"ownUserId", _ownUserId},
                  {"args", Pagination()}});
}

Task<PlayerPage> SearchPlayerLoadNextPage::CallAPIAction(std::stop_token token)
{
    return LoadAsync(APIName::SearchPlayers, &graphql::SearchPlayersResponse::players, token);
}

} // namespace kemu::requests
