#pragma once

#include "foundation/PageableList.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// Gives a new paged list with its first page loaded. The caller asks the list for later pages, and
/// their failures arrive as the loader raised them.
template <typename TItem>
class FirstPageRequest : public GraphQLRequestBase<std::shared_ptr<PageableListWithStringCursor<TItem>>>
{
protected:
    using List = PageableListWithStringCursor<TItem>;
    using Loader = List::LoadPageDelegate;

    explicit FirstPageRequest(int itemCountPerPage) : _itemCountPerPage(itemCountPerPage) {}

    /// The list outlives the request, so its loader owns copies of all that it needs.
    virtual Loader MakeLoader(std::stop_token token) const = 0;

private:
    Task<std::shared_ptr<List>> CallAPIAction(std::stop_token token) final
    {
        const auto list = std::make_shared<List>(MakeLoader(std::move(token)), _itemCountPerPage);
        co_await list->LoadFirstAsync();
        co_return list;
    }

    int _itemCountPerPage;
};

} // namespace kemu::requests
