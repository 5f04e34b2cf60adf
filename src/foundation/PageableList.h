#pragma once

#include "foundation/Page.h"
#include "platform/Checked.h"
#include "platform/Task.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace kemu {

/// A server list that arrives page by page. Hold it in a `std::shared_ptr`, so that a load keeps it alive,
/// and await each load before starting the next. Reading a page that is not held throws
/// `ArgumentOutOfRange`; a failure of the loader passes through.
template <typename TItem, PagingCursor TCursor>
class PageableList : public std::enable_shared_from_this<PageableList<TItem, TCursor>>
{
public:
    using HeldPage = kemu::Page<TItem, TCursor>;
    using ItemList = HeldPage::ItemList;
    using PageInfo = LoadedPage<TItem, TCursor>;
    using LoadPageDelegate =
        std::function<Task<PageInfo>(decltype(TCursor::Value) cursor, int maxItemCountPerPage)>;

    PageableList(LoadPageDelegate loadPage, int maxCountPerPage, std::optional<HeldPage> firstPage = {})
        : _loadPage(std::move(loadPage))
        , _maxCountPerPage(maxCountPerPage)
    {
        if (firstPage)
            AddPage(std::move(*firstPage));
    }

    /// For a list without pages: held pages stay in front of the new one. `ReloadAll` starts over.
    Task<ItemList> LoadFirstAsync()
    {
        AddPage(co_await Load(0, TCursor::FirstCursor(), TCursor::NullCursor()));
        _currentPage = 0;
        co_return CurrentPageItemsWithCursor();
    }

    /// On the last page it gives that page's items again.
    Task<ItemList> LoadNextAsync(bool useCache)
    {
        if (HasNextPage()) {
            const int next = _currentPage + 1;
            if (!useCache || !IsLoaded(next))
                Store(co_await Load(next, CurrentPage().NextCursor(), CursorThatLoads(_currentPage)));
            _currentPage = next;
        }
        co_return CurrentPageItemsWithCursor();
    }

    Task<ItemList> LoadPreviousAsync(bool useCache)
    {
        if (HasPreviousPage()) {
            const int previous = _currentPage - 1;
            if (!useCache) {
                const TCursor cursor = CursorThatLoads(previous);
                Store(co_await Load(previous, cursor, cursor));
            }
            _currentPage = previous;
        }
        co_return CurrentPageItemsWithCursor();
    }

    /// The pages are dropped first, so a failed load leaves the list empty.
    Task<ItemList> ReloadAll()
    {
        _pages.clear();
        return LoadFirstAsync();
    }

    /// The size of the whole list, as the latest load reported it.
    int TotalCount() const { return _totalCount; }
    void SetTotalCount(int totalCount) { _totalCount = totalCount; }

    /// These two give an empty page while none is held.
    const HeldPage& CurrentPage() const { return GetPage(_currentPage); }
    const HeldPage& GetPage(int pageIndex) const { return HasNoPage() ? _noPage : Page(pageIndex); }

    const HeldPage& Page(int pageIndex) const { return At(_pages, pageIndex); }
    const HeldPage& PreviousPage() const { return Page(CurrentPage().Id() - 1); }
    const std::vector<HeldPage>& AllPages() const { return _pages; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    bool HasNoPage() const { return _pages.empty(); }
    bool IsLoaded(int pageIndex) const { return pageIndex < PageCount(); }
    bool HasNextPage() const { return CurrentPage().HasNextPage(); }
    bool HasPreviousPage() const { return CurrentPage().HasPreviousPage(); }

    const ItemList& CurrentPageItemsWithCursor() const { return Page(_currentPage).Items(); }
    std::vector<TItem> CurrentPageItems() const { return WithoutCursors(CurrentPageItemsWithCursor()); }

    ItemList AllItemsWithCursor() const
    {
        ItemList items;
        for (const HeldPage& page : _pages)
            items.insert(items.end(), page.Items().begin(), page.Items().end());
        return items;
    }

    std::vector<TItem> AllItems() const { return WithoutCursors(AllItemsWithCursor()); }

    std::vector<TItem> AllItemsReverse() const
    {
        auto items = AllItems();
        std::ranges::reverse(items);
        return items;
    }

    void AddPage(HeldPage page) { _pages.push_back(std::move(page)); }

    /// Appends to the current page. Without one the item is not kept.
    void AddItem(PageItem<TItem, TCursor> item)
    {
        if (!HasNoPage())
            At(_pages, _currentPage).AddItem(std::move(item));
    }

    void UpdateCurrentPage(HeldPage page) { At(_pages, _currentPage) = std::move(page); }

    void ClearAllPages()
    {
        _pages.clear();
        _totalCount = 0;
    }

private:
    Task<HeldPage> Load(int id, TCursor cursor, TCursor previousCursor)
    {
        PageInfo loaded = co_await _loadPage(cursor.Value, _maxCountPerPage);
        _totalCount = loaded.TotalCount;
        co_return HeldPage(id, std::move(loaded.Items), loaded.HasNextPage, std::move(previousCursor));
    }

    TCursor CursorThatLoads(int pageIndex) const
    {
        if (pageIndex == 0)
            return TCursor::FirstCursor();
        const ItemList& before = Page(pageIndex - 1).Items();
        return At(before, std::ssize(before) - 1).Cursor;
    }

    /// Throws when the list was cleared during the load, so that a stale page never becomes the first.
    void Store(HeldPage page)
    {
        const int index = page.Id();
        if (index == PageCount())
            AddPage(std::move(page));
        else
            At(_pages, index) = std::move(page);
    }

    static std::vector<TItem> WithoutCursors(ItemList pageItems)
    {
        std::vector<TItem> items;
        items.reserve(pageItems.size());
        for (auto& pageItem : pageItems)
            items.push_back(std::move(pageItem.Item));
        return items;
    }

    std::vector<HeldPage> _pages;
    int _currentPage = 0;
    int _totalCount = 0;
    LoadPageDelegate _loadPage;
    int _maxCountPerPage;
    HeldPage _noPage = HeldPage::EmptyPage();
};

template <typename TItem>
using PageableListWithIntCursor = PageableList<TItem, IntPagingCursor>;

template <typename TItem>
using PageableListWithStringCursor = PageableList<TItem, StringPagingCursor>;

} // namespace kemu
