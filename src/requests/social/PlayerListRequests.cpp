#include "requests/social/PlayerListRequests.h"

#include "foundation/logging/Log.h"

namespace kemu::requests {

namespace {

template <typename Delegate>
Delegate Required(Delegate loadNextPage)
{
    if (!loadNextPage)
        throw Exception(u"LoadNextPage required."_s);
    return loadNextPage;
}

} // namespace

RelationListRequest::RelationListRequest(int playerId, LoadNextPageDelegate loadNextPage,
                                         std::optional<QString> searchString, int itemCountPerPage)
    : FirstPageRequest(itemCountPerPage)
    , _playerId(playerId)
    , _loadNextPage(std::move(loadNextPage))
    , _searchString(std::move(searchString))
{}

RelationListRequest::Loader RelationListRequest::MakeLoader(std::stop_token /*token*/) const
{
    Log::d(u"%1 with %2"_s.arg(DebugName()).arg(_playerId));
    return [load = Required(_loadNextPage), searchString = _searchString](std::optional<QString> cursor,
                                                                          int /*count*/) {
        return load(searchString, std::move(cursor));
    };
}

SearchPlayer::SearchPlayer(std::optional<QString> searchString, std::optional<QString> countryCode,
                           std::optional<QString> rank,
                           const domain::CountriesRepositoryPtr& /*countriesRepository*/, int /*userId*/,
                           LoadNextPageDelegate loadNextPage, int itemCountPerPage)
    : FirstPageRequest(itemCountPerPage)
    , _searchString(std::move(searchString))
    , _countryCode(std::move(countryCode))
    , _rank(std::move(rank))
    , _loadNextPage(std::move(loadNextPage))
{}

SearchPlayer::Loader SearchPlayer::MakeLoader(std::stop_token /*token*/) const
{
    return [load = Required(_loadNextPage), searchString = _searchString, rank = _rank,
            countryCode = _countryCode](std::optional<QString> cursor, int count) {
        return load(std::move(cursor), count, searchString, rank, countryCode);
    };
}

} // namespace kemu::requests
