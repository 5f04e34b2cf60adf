#pragma once

#include "foundation/Page.h"
#include "graphql/types/PageInfo.h"
#include "platform/Checked.h"

namespace kemu::requests::GraphQLTypeMapper {

/// A connection as a page, in the order of its edges. `toItem` converts a node, or leaves it out by
/// giving `std::nullopt`.
template <typename TItem, typename Connection, typename ToItem>
LoadedPage<TItem> ToPage(const Connection& connection, const ToItem& toItem)
{
    LoadedPage<TItem> page{.TotalCount = connection.totalCount,
                           .HasNextPage = Require(connection.pageInfo).hasNextPage};
    for (const auto& edge : Require(connection.edges)) {
        if (std::optional<TItem> item = toItem(Require(Require(edge).node)))
            page.Items.push_back({std::move(*item), {edge->cursor}});
    }
    return page;
}

} // namespace kemu::requests::GraphQLTypeMapper
