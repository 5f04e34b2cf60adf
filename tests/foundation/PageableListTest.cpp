/*
 * Drives a list that loads its pages one at a time through a fake server, and checks which pages
 * it requests, keeps, replaces or drops. The server serves consecutive numbers, two to a page, and
 * records each cursor it is asked for. Tests change its fields between loads to make it fail,
 * claim more pages or return altered items, so reused pages can be told from reloaded ones.
 */
#include "foundation/PageableList.h"

#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

using Numbers = std::vector<int>;

/// Serves the numbers 1 to `Total`, each being its own cursor.
template <typename TCursor>
struct Server
{
    using List = PageableList<int, TCursor>;

    // The cursor is the last number already served: with cursor 2 and count 2 the page is 3 and 4.
    // The request is recorded before the wait, so failed loads are counted as well, and the error
    // is raised only after a frame has passed.
    Task<typename List::PageInfo> Load(decltype(TCursor::Value) cursor, int count)
    {
        Asked.push_back(cursor);
        co_await NextFrame();
        if (Fails)
            throw IoError(u"offline"_s);
        const int after = Position(cursor);
        typename List::PageInfo page{.TotalCount = Total, .HasNextPage = after + count < Total || AlwaysMore};
        for (int number = after + 1; number <= std::min(after + count, Total); ++number)
            if constexpr (std::same_as<TCursor, IntPagingCursor>)
                page.Items.push_back({number + Offset, {number}});
            else
                page.Items.push_back({number + Offset, {QString::number(number)}});
        co_return page;
    }

    static int Position(int cursor) { return cursor; }
    // The first page is asked for without a cursor, which reads as position 0.
    static int Position(const std::optional<QString>& cursor) { return cursor ? cursor->toInt() : 0; }

    int Total = 5;
    // Added to the items but not to their cursors, so a reloaded page looks different while paging
    // goes on from the same place.
    int Offset = 0;
    bool Fails = false;
    bool AlwaysMore = false;
    std::vector<decltype(TCursor::Value)> Asked;
    // The loader keeps a plain pointer to this server, so the server must stay where it is and
    // outlive each load.
    std::shared_ptr<List> Pages = std::make_shared<List>(std::bind_front(&Server::Load, this), 2);
};

TEST(PageableList, WalksToTheLastPageAndStaysThere)
{
    Server<StringPagingCursor> server;
    auto& list = *server.Pages;

    EXPECT_EQ(Await(list.LoadFirstAsync()).size(), 2U);
    EXPECT_EQ(list.TotalCount(), 5);
    Await(list.LoadNextAsync(true));
    EXPECT_EQ(list.PreviousPage().Id(), 0);
    EXPECT_FALSE(list.HasPreviousPage()) << "page 0 is loaded without a cursor";
    Await(list.LoadNextAsync(true));
    EXPECT_TRUE(list.HasPreviousPage());
    EXPECT_FALSE(list.HasNextPage());
    // On the last page another call returns the current items, even when told not to reuse held
    // ones; the list of cursors below shows that no fourth request was made.
    EXPECT_EQ(Await(list.LoadNextAsync(false)).at(0).Item, 5);

    EXPECT_EQ(server.Asked, (std::vector<std::optional<QString>>{std::nullopt, u"2"_s, u"4"_s}));
    EXPECT_EQ(list.AllItems(), (Numbers{1, 2, 3, 4, 5}));
    EXPECT_EQ(list.AllItemsReverse(), (Numbers{5, 4, 3, 2, 1}));
}

TEST(PageableList, HeldPagesAreReusedOrReplacedAsAsked)
{
    Server<IntPagingCursor> server;
    auto& list = *server.Pages;
    Await(list.LoadFirstAsync());
    Await(list.LoadNextAsync(true));
    Await(list.LoadNextAsync(true));
    server.Asked.clear();
    // From here on a page fetched again shows numbers raised by 10.
    server.Offset = 10;

    Await(list.LoadPreviousAsync(true));
    EXPECT_EQ(list.CurrentPageItems(), (Numbers{3, 4}));
    Await(list.LoadNextAsync(true));
    EXPECT_TRUE(server.Asked.empty());

    // Passing false replaces just the page moved to: 3 and 4 become 13 and 14, and the pages
    // around it stay.
    Await(list.LoadPreviousAsync(false));
    EXPECT_EQ(list.AllItems(), (Numbers{1, 2, 13, 14, 5}));
    Await(list.LoadPreviousAsync(false));
    EXPECT_FALSE(list.HasPreviousPage());
    server.Offset = 20;
    Await(list.LoadNextAsync(false));
    EXPECT_EQ(list.AllItems(), (Numbers{11, 12, 23, 24, 5}));
    // One request for each of the three reloads: page 1 from cursor 2, page 0 from 0, then page 1
    // again.
    EXPECT_EQ(server.Asked, (Numbers{2, 0, 2}));
}

TEST(PageableList, AnEmptyPageIsTheLastOne)
{
    Server<StringPagingCursor> server;
    server.Total = 2;
    // The server claims more pages after 1 and 2, but an empty page ends the list whatever it
    // claims.
    server.AlwaysMore = true;
    Await(server.Pages->LoadFirstAsync());

    EXPECT_TRUE(Await(server.Pages->LoadNextAsync(true)).empty());
    EXPECT_FALSE(server.Pages->HasNextPage());
}

TEST(PageableList, AFailedLoadChangesNothingUnlessItWasAReload)
{
    Server<StringPagingCursor> server;
    auto& list = *server.Pages;
    Await(list.LoadFirstAsync());
    server.Fails = true;

    EXPECT_THROW(Await(list.LoadNextAsync(true)), IoError);
    EXPECT_EQ(list.CurrentPageItems(), (Numbers{1, 2}));
    // A reload discards the held pages before it requests new ones, so a failure leaves none,
    // while a failed step forward keeps the current page.
    EXPECT_THROW(Await(list.ReloadAll()), IoError);
    EXPECT_TRUE(list.HasNoPage());
}

TEST(PageableList, PagesThatAreNotHeldCannotBeRead)
{
    Server<StringPagingCursor> server;
    auto& list = *server.Pages;
    Await(list.LoadFirstAsync());
    EXPECT_THROW(list.PreviousPage(), ArgumentOutOfRange);
    list.AddItem({9});
    EXPECT_EQ(list.AllItems(), (Numbers{1, 2, 9}));

    // The list is cleared before this load is awaited, so the page it was to follow is gone and it
    // throws rather than adding a stray page.
    auto overtaken = list.LoadNextAsync(true);
    list.ClearAllPages();
    // With no page to hold it, the added item is ignored.
    list.AddItem({9});
    EXPECT_EQ(list.TotalCount(), 0);
    EXPECT_THROW(Await(std::move(overtaken)), ArgumentOutOfRange);

    // Without pages the current page reads as empty, whereas asking for a page by number or for
    // the next one throws.
    EXPECT_TRUE(list.CurrentPage().Items().empty());
    EXPECT_FALSE(list.HasNextPage());
    EXPECT_THROW(list.Page(0), ArgumentOutOfRange);
    EXPECT_THROW(Await(list.LoadNextAsync(true)), ArgumentOutOfRange);
}

TEST(PageableList, ALoadKeepsItsListAlive)
{
    Server<StringPagingCursor> server;
    auto load = server.Pages->ReloadAll();
    // Drops the test's only pointer to the list. The running load has to share ownership, or it
    // would resume on a destroyed object.
    server.Pages.reset();

    EXPECT_EQ(Await(std::move(load)).size(), 2U);
}

} // namespace
} // namespace kemu::test
