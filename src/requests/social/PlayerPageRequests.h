#pragma once

#include "domain/account/ICountriesRepository.h"
#include "domain/player/Player.h"
#include "foundation/Page.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

using PlayerPage = LoadedPage<domain::PlayerPtr>;

/// One page of players, each with status and country.
class PlayerPageRequest : public GraphQLRequestBase<PlayerPage>
{
protected:
    PlayerPageRequest(int itemCountPerPage, domain::CountriesRepositoryPtr countriesRepository,
                      std::optional<QString> cursor);

    Json Pagination() const;

    /// Posts `args` and reads the page from the answer's member `connection`.
    template <typename Answer, typename Connection>
    Task<PlayerPage> LoadAsync(graphql::API api, Connection Answer::* connection, std::stop_token token);

private:
    int _itemCountPerPage;
    domain::CountriesRepositoryPtr _countriesRepository;
    std::optional<QString> _cursor;
};

/// One page of a player's relations. The cursor is an edge's, or an item offset as text; the first
/// page has none.
class RelationPageRequest : public PlayerPageRequest
{
public:
    RelationPageRequest(int playerId, std::optional<QString> searchString, int itemCountPerPage,
                        domain::CountriesRepositoryPtr countriesRepository, std::optional<QString> cursor);

protected:
    int PlayerId() const { return _playerId; }

private:
    Json args() const final;

    int _playerId;
    std::optional<QString> _searchString;
};

class FetchFriendsNextPage final : public RelationPageRequest
{
public:
    using RelationPageRequest::RelationPageRequest;

private:
    Task<PlayerPage> CallAPIAction(std::stop_token token) override;
};

class FetchFollowersNextPage final : public RelationPageRequest
{
public:
    using RelationPageRequest::RelationPageRequest;

private:
    Task<PlayerPage> CallAPIAction(std::stop_token token) override;
};

class FetchFollowsNextPage final : public RelationPageRequest
{
public:
    using RelationPageRequest::RelationPageRequest;

private:
    Task<PlayerPage> CallAPIAction(std::stop_token token) override;
};

class FetchBlocksNextPage final : public RelationPageRequest
{
public:
    using RelationPageRequest::RelationPageRequest;

private:
    Task<PlayerPage> CallAPIAction(std::stop_token token) override;
};

/// `countryCode` has two letters and `rank` is the name of a `domain::Rank`; absent, they match everybody.
class SearchPlayerLoadNextPage final : public PlayerPageRequest
{
public:
    SearchPlayerLoadNextPage(std::optional<QString> searchString, std::optional<QString> countryCode,
                             domain::CountriesRepositoryPtr countriesRepository, std::optional<QString> rank,
                             int itemCountPerPage, int ownUserId, std::optional<QString> cursor);

private:
    Json args() const override;
    Task<PlayerPage> CallAPIAction(std::stop_token token) override;

    std::optional<QString> _searchString;
    std::optional<QString> _countryCode;
    std::optional<QString> _rank;
    int _ownUserId;
};

} // namespace kemu::requests
