/*
 * Declares two requests that work as a pair: one fetches a single page of coin purchases after a
 * cursor, the other presents the purchases as a paged list. The list gets its pages through a
 * delegate, so the caller decides how a page request is made and run.
 */
#pragma once

#include "domain/account/KemuCoin.h"
#include "requests/FirstPageRequest.h"

namespace kemu::requests {

using CoinHistoryPage = LoadedPage<domain::KemuCoinPurchaseEvent>;

/// One page of the account's coin purchases, newest first.
class GetKemuCoinTransitionHistoryNextPage final : public GraphQLRequestBase<CoinHistoryPage>
{
public:
    GetKemuCoinTransitionHistoryNextPage(int userId, int itemCountPerPage, std::optional<QString> cursorFrom)
        : _userId(userId)
        , _itemCountPerPage(itemCountPerPage)
        , _cursorFrom(std::move(cursorFrom))
    {}

private:
    Json args() const override;
    Task<CoinHistoryPage> CallAPIAction(std::stop_token token) override;

    int _userId;
    int _itemCountPerPage;
    // Where the page starts; empty means from the beginning.
    std::optional<QString> _cursorFrom;
};

/// The purchases as a paged list. It posts nothing itself: every page comes from `loadNextPage`.
class GetKemuCoinTransitionHistory final : public FirstPageRequest<domain::KemuCoinPurchaseEvent>
{
public:
    using LoadNextPageDelegate = std::function<Task<CoinHistoryPage>(std::optional<QString> cursor)>;

    // The page size goes both to the base class and to _pageSize, which args() reads. The delegate
    // takes no size, so whoever supplies it has to use the same one for its pages.
    GetKemuCoinTransitionHistory(int userId, int itemCountPerPage, LoadNextPageDelegate loadNextPage)
        : FirstPageRequest(itemCountPerPage)
        , _userId(userId)
        , _pageSize(itemCountPerPage)
        , _loadNextPage(std::move(loadNextPage))
    {}

private:
    Json args() const override;
    Loader MakeLoader(std::stop_token token) const override;

    int _userId;
    int _pageSize;
    // May be empty at construction, but then loading a page throws.
    LoadNextPageDelegate _loadNextPage;
};

} // namespace kemu::requests
