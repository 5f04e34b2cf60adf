#pragma once

#include <QString>

#include <concepts>
#include <optional>
#include <vector>

namespace kemu {

/// A position in a list that arrives page by page. The default value is the null cursor: no such position.
template <typename T>
concept PagingCursor = std::regular<T> && requires(T cursor) {
    cursor.Value;
    { T::NullCursor() } -> std::same_as<T>;
    { T::FirstCursor() } -> std::same_as<T>;
};

struct IntPagingCursor
{
    static IntPagingCursor NullCursor() { return {}; }
    static IntPagingCursor FirstCursor() { return {0}; }

    bool operator==(const IntPagingCursor&) const = default;

    int Value = -1;
};

/// The server's opaque edge cursor. The first page is loaded without one.
struct StringPagingCursor
{
    static StringPagingCursor NullCursor() { return {}; }
    static StringPagingCursor FirstCursor() { return {}; }

    bool operator==(const StringPagingCursor&) const = default;

    std::optional<QString> Value{};
};

template <typename TItem, PagingCursor TCursor = StringPagingCursor>
struct PageItem
{
    TItem Item;
    TCursor Cursor{};
};

/// One page as the server sent it.
template <typename TItem, PagingCursor TCursor = StringPagingCursor>
struct LoadedPage
{
    /// The size of the whole list on the server.
    int TotalCount = 0;
    std::vector<PageItem<TItem, TCursor>> Items{};
    bool HasNextPage = false;
};

/// One page of a `PageableList`, with the cursors that load its neighbours.
template <typename TItem, PagingCursor TCursor = StringPagingCursor>
class Page
{
public:
    using ItemList = std::vector<PageItem<TItem, TCursor>>;

    /// A page without items is the last one whatever `hasNextPage` says: it has no cursor to go on from.
    Page(int id, ItemList items, bool hasNextPage, TCursor previousCursor)
        : _list(std::move(items))
        , _id(id)
        , _previousCursor(id == 0 && std::same_as<TCursor, IntPagingCursor> ? TCursor::NullCursor()
                                                                            : std::move(previousCursor))
        , _nextCursor(hasNextPage && !_list.empty() ? _list.back().Cursor : TCursor::NullCursor())
    {}

    static Page EmptyPage(int id = 0, TCursor previousCursor = TCursor::NullCursor())
    {
        return Page(id, {}, false, std::move(previousCursor));
    }

    /// The page's index in its list.
    int Id() const { return _id; }
    const ItemList& Items() const { return _list; }

    const TCursor& PreviousCursor() const { return _previousCursor; }
    const TCursor& NextCursor() const { return _nextCursor; }
    auto PreviousPageId() const { return _previousCursor.Value; }
    auto NextPageId() const { return _nextCursor.Value; }
    bool HasPreviousPage() const { return _previousCursor != TCursor::NullCursor(); }
    bool HasNextPage() const { return _nextCursor != TCursor::NullCursor(); }

    void AddItem(PageItem<TItem, TCursor> item) { _list.push_back(std::move(item)); }

private:
    ItemList _list;
    int _id;
    TCursor _previousCursor;
    TCursor _nextCursor;
};

template <typename TItem>
using IntCursorPage = Page<TItem, IntPagingCursor>;

template <typename TItem>
using StringCursorPage = Page<TItem, StringPagingCursor>;

} // namespace kemu
