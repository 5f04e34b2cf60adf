/*
 * Reads the coin purchase history page by page. The next-page request posts the query and maps
 * each purchase to a domain event, while the list request only wraps the delegate it was given as
 * a loader.
 */
#include "requests/shop/CoinHistoryRequests.h"

#include "graphql/responses/KemuCoinTransitionEventResponse.h"
#include "requests/mappers/PageMapper.h"
#include "requests/mappers/PurchaseMapper.h"

namespace kemu::requests {

Json GetKemuCoinTransitionHistoryNextPage::args() const
{
    return Input({{"userId", _userId}, {"args", {{"first", _itemCountPerPage}, {"after", _cursorFrom}}}});
}

Task<CoinHistoryPage> GetKemuCoinTransitionHistoryNextPage::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::KemuCoinTransitionEventResponse>(
        APIName::GetKemuCoinPurchaseHistory, token);
    co_return GraphQLTypeMapper::ToPage<domain::KemuCoinPurchaseEvent>(
        Require(answer.kemucoin_purchase_history),
        [](const GraphQLTypes::Purchase& purchase) { return GraphQLTypeMapper::ToDomainModel(purchase); });
}

Json GetKemuCoinTransitionHistory::args() const
{
    return Input({{"userId", _userId}, {"args", {{"first", _pageSize}}}});
}

GetKemuCoinTransitionHistory::Loader GetKemuCoinTransitionHistory::MakeLoader(std::stop_token /*token*/) const
{
    // The delegate is copied into the lambda, so the loader does not depend on this request
    // staying alive. The count is ignored, since the delegate takes a cursor only.
    return [loadNextPage = _loadNextPage](std::optional<QString> cursor, int /*count*/) {
        // An empty delegate shows up only here, when a page is loaded, not when the request is
        // built.
        if (!loadNextPage)
            throw Exception(u"LoadNextPage required."_s);
        return loadNextPage(std::move(cursor));
    };
}

} // namespace kemu::requests
