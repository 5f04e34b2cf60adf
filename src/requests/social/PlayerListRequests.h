#pragma once

#include "requests/FirstPageRequest.h"
#include "requests/social/PlayerPageRequests.h"

// These requests post nothing themselves: every page, the first included, comes from the caller's
// `loadNextPage`, which usually runs one of "PlayerPageRequests.h". Cancelling a run does not reach it.

namespace kemu::requests {

using PlayerList = PageableListWithStringCursor<domain::PlayerPtr>;
using PlayerListPtr = std::shared_ptr<PlayerList>;

class RelationListRequest : public FirstPageRequest<domain::PlayerPtr>
{
public:
    /// Chooses the page size by itself.
    using LoadNextPageDelegate =
        std::function<Task<PlayerPage>(std::optional<QString> searchString, std::optional<QString> cursor)>;

    RelationListRequest(int playerId, LoadNextPageDelegate loadNextPage, std::optional<QString> searchString,
                        int itemCountPerPage);

private:
    virtual QString DebugName() const = 0;

    Json args() const final { return Json::object(); }
    Loader MakeLoader(std::stop_token token) const final;

    int _playerId;
    LoadNextPageDelegate _loadNextPage;
    std::optional<QString> _searchString;
};

class FetchFriends final : public RelationListRequest
{
public:
    using RelationListRequest::RelationListRequest;

private:
    QString DebugName() const override { return u"FriendListAsync"_s; }
};

class FetchFollowers final : public RelationListRequest
{
public:
    using RelationListRequest::RelationListRequest;

private:
    QString DebugName() const override { return u"FollowersListAsync"_s; }
};

class FetchFollows final : public RelationListRequest
{
public:
    using RelationListRequest::RelationListRequest;

private:
    QString DebugName() const override { return u"FollowingListAsync"_s; }
};

class FetchBlocks final : public RelationListRequest
{
public:
    using RelationListRequest::RelationListRequest;

private:
    QString DebugName() const override { return u"BlockListAsync"_s; }
};

class SearchPlayer final : public FirstPageRequest<domain::PlayerPtr>
{
public:
    using LoadNextPageDelegate = std::function<Task<PlayerPage>(
        std::optional<QString> cursor, int itemCountPerPage, std::optional<QString> searchString,
        std::optional<QString> rank, std::optional<QString> countryCode)>;

    /// The countries and the searching user are `loadNextPage`'s to supply to its request.
    SearchPlayer(std::optional<QString> searchString, std::optional<QString> countryCode,
                 std::optional<QString> rank, const domain::CountriesRepositoryPtr& countriesRepository,
                 int userId, LoadNextPageDelegate loadNextPage, int itemCountPerPage);

private:
    Json args() const override { return Json::object(); }
    Loader MakeLoader(std::stop_token token) const override;

    std::optional<QString> _searchString;
    std::optional<QString> _countryCode;
    std::optional<QString> _rank;
    LoadNextPageDelegate _loadNextPage;
};

} // namespace kemu::requests
