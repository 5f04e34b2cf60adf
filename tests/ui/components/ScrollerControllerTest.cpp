/*
 * Drags a list in a QML window and checks when its controller starts a refresh or loads the next
 * page, where the loading row appears and where the view stands afterwards. The loads are
 * completion sources that a test settles by hand, so it can look at the list before, during and
 * after each one. The fixture starts with eight rows, P1 to P8. Jumps in a long list and the
 * equality of chat rows, by which rows are found, are checked at the end.
 */
#include "ui/components/lists/ScrollerController.h"

#include "support/ui/QmlWindow.h"
#include "ui/components/lists/ChatListItemData.h"
#include "ui/components/lists/PlayerListItemData.h"

namespace kemu::test {
namespace {

using Row = ui::FriendListItemData;
using Data = std::vector<Row>;

// Ids run upwards from `first`, which may be negative: Players(-1, 9) gives P-1 to P7.
Data Players(int first, int count)
{
    Data rows;
    for (int id = first; id < first + count; ++id) {
        rows.emplace_back(domain::MakePlayer({.ID = id, .NickName = {u"P%1"_s.arg(id)}}));
    }
    return rows;
}

class FriendList : public ui::ScrollerController<Row>
{
public:
    bool HasMore = true;
    bool ReplacesAll = false;

    void ShowListLoading() override {}
    void CloseListLoading() override {}

protected:
    bool EnablePullToLoadNextPage() const override { return true; }
    bool EnablePullToRefresh() const override { return true; }
    bool HasNextPage() const override { return HasMore; }
    bool ReplaceAllWhenLoadNext() const override { return ReplacesAll; }
};

/// A loader that the test answers by hand.
struct PendingLoads
{
    // Each started load adds one source, so the size counts the loads and the index picks which
    // one to settle.
    std::vector<CompletionSource<Data>> Calls;

    FriendList::Loader Loader()
    {
        // Captures this object, which therefore must stay in place while a controller holds the
        // loader. In the fixture both instances are declared before the list and outlive it.
        return [this] { return Calls.emplace_back().GetTask(); };
    }
};

class ScrollerController : public testing::Test
{
protected:
    static constexpr float RowHeight = Row::ItemHeight();

    ScrollerController()
    {
        List->PullToRefresh = Refreshes.Loader();
        List->PullToLoadNext = NextPages.Loader();
        List->OnNextPageLoaded = [this] { ++PagesLoaded; };
        Show(Players(1, 8));
    }

    // The position is a fraction of the scroll range: 0 is the start and 1 the end. Larger values
    // stop at the end.
    void Show(Data rows, float position = 0)
    {
        List->ReplaceData(std::move(rows));
        List->ReDraw(position);
        Window.Settle();
    }

    void PullAtStart() { Window.Drag("list", {0, 300}); }
    void PullAtEnd() { Window.Drag("list", {0, -300}); }

    PendingLoads Refreshes;
    PendingLoads NextPages;
    int PagesLoaded = 0;
    std::shared_ptr<FriendList> List = ui::MakeViewModel<FriendList>();
    QmlWindow Window{R"(
        import Kemu.Components
        Item {
            id: root
            required property var controller
            ScrollerList {
                objectName: "list"
                anchors.fill: parent
                controller: root.controller
                delegate: BodyText {
                    required property real itemHeight
                    required property playerValue player
                    objectName: "row"
                    width: ListView.view.width
                    height: itemHeight
                    text: player.nickName
                }
            }
        })",
                     {{u"controller"_s, QVariant::fromValue<QObject*>(List.get())}}};
};

TEST_F(ScrollerController, APullAtTheStartReplacesTheRowsUnlessThereAreNone)
{
    // A drag of 60 is too short to start a refresh; the 300 of PullAtStart() is enough.
    Window.Drag("list", {0, 60});
    EXPECT_TRUE(Refreshes.Calls.empty());

    PullAtStart();
    ASSERT_EQ(Refreshes.Calls.size(), 1U);
    EXPECT_EQ(Window.Item("loadingListItem").mapToScene({}).y(), 0);
    // The loading row takes 50 on top of the eight rows while the refresh runs.
    EXPECT_EQ(List->ContentSize(), 8 * RowHeight + 50);
    // An empty result keeps the old rows, so P1 is back at the top once the loading row is gone.
    Refreshes.Calls[0].TrySetResult({});
    Window.Settle();
    EXPECT_FALSE(Window.IsShown("loadingListItem"));
    EXPECT_EQ(Window.Item("row=P1").mapToScene({}).y(), 0);

    PullAtStart();
    Refreshes.Calls.at(1).TrySetResult(Players(20, 2));
    Window.Settle();
    EXPECT_EQ(Window.Texts("list"), QStringList({u"P20"_s, u"P21"_s}));

    List->PullToRefresh = nullptr;
    PullAtStart();
    EXPECT_FALSE(Window.IsShown("loadingListItem"));
}

TEST_F(ScrollerController, APullAtTheEndAppendsAPageWhereTheLoadingRowWas)
{
    PullAtEnd();
    ASSERT_EQ(NextPages.Calls.size(), 1U);
    const double loadingRowY = Window.Item("loadingListItem").mapToScene({}).y();
    EXPECT_EQ(loadingRowY, Window.Root().height() - 50);

    NextPages.Calls[0].TrySetResult(Players(9, 8));
    Window.Settle();
    // The first new row takes the exact place of the loading row, so the view doesn't jump when
    // the page arrives.
    EXPECT_EQ(Window.Item("row=P9").mapToScene({}).y(), loadingRowY);
    EXPECT_EQ(List->GetNumberOfCells(), 16);
    EXPECT_EQ(PagesLoaded, 1);

    // With no further page the same pull at the end starts nothing, so the count of loads stays at
    // 1.
    List->HasMore = false;
    List->ReDraw(1);
    PullAtEnd();
    EXPECT_EQ(NextPages.Calls.size(), 1U);
}

TEST_F(ScrollerController, APullDuringALoadWaitsForALaterDragAndAFailureEndsTheLoad)
{
    const ConsoleSpy console;
    PullAtEnd();
    PullAtStart();
    PullAtStart();
    // Neither pull starts a refresh while the page is loading.
    EXPECT_TRUE(Refreshes.Calls.empty());

    NextPages.Calls.at(0).TrySetException(std::make_exception_ptr(IoError(u"no page"_s)));
    Window.Settle();
    EXPECT_FALSE(Window.IsShown("loadingListItem"));
    // The callback runs after a failed load as well, so it marks the end of a load and not its
    // success.
    EXPECT_EQ(PagesLoaded, 1);
    EXPECT_TRUE(console.Text().contains("no page"_L1));

    // A short drag is enough now, because the pull made during the load was remembered. Two such
    // pulls lead to a single refresh.
    Window.Drag("list", {0, -25});
    EXPECT_EQ(Refreshes.Calls.size(), 1U);
}

TEST_F(ScrollerController, AnInvertedListLoadsItsNextPageAtTheStart)
{
    // Inverting swaps the ends: a pull at the start loads the next page and one at the end
    // refreshes. With ReplacesAll the page takes the place of the eight rows, leaving 9 and not
    // 17.
    List->InvertDirection = true;
    List->ReplacesAll = true;
    PullAtStart();
    ASSERT_EQ(NextPages.Calls.size(), 1U);
    EXPECT_EQ(Window.Item("loadingListItem").mapToScene({}).y(), 0);
    NextPages.Calls[0].TrySetResult(Players(-1, 9));
    Window.Settle();
    EXPECT_EQ(List->GetNumberOfCells(), 9);
    EXPECT_EQ(Window.Item("row=P-1").mapToScene({}).y(), 0);

    PullAtEnd();
    EXPECT_EQ(Refreshes.Calls.size(), 1U);
}

TEST_F(ScrollerController, JumpsToRowsOfALongListThatHasCellsOnlyForThoseInView)
{
    Show(Players(0, 10'000), 7);
    EXPECT_EQ(List->CurrentScrollPosition(), List->ContentSize() - List->ViewPortSize().height());
    EXPECT_LT(Window.Count("row"), 20);

    // The row is looked up with a new object that shares only the id. Ids start at 0 here, so 5000
    // is also the index, and its top lies where row 4999 ends, at 5000 * RowHeight.
    List->JumpTo(List->FindDataIndex(Row(domain::MakePlayer({.ID = 5000}))), false);
    EXPECT_EQ(List->CurrentScrollPosition(), List->ScrollPosition(4999));

    List->JumpTo(5020, true);
    // An animated jump doesn't move the list until time advances, so the position is still that of
    // the previous jump.
    EXPECT_EQ(List->CurrentScrollPosition(), 5000 * RowHeight);
    Window.Advance(std::chrono::milliseconds(600));
    EXPECT_EQ(Window.Item("row=P5020").mapToScene({}).y(), 0);

    List->ClearAll();
    // Jumping to the last row of an empty list must leave the position at 0.
    List->JumpToLast(true);
    Window.Settle();
    EXPECT_EQ(Window.Count("row"), 0);
    EXPECT_EQ(List->CurrentScrollPosition(), 0);
}

TEST(ChatListItemData, RowsAreFoundByRoomOrPostAndNeverBySeparator)
{
    const auto author = domain::MakePlayer({.ID = 7});
    const auto room = [&](int id, const QString& text) {
        return ui::ChatRoomListItemData(std::make_shared<domain::ChatInfo>(author, text, id, 0));
    };
    // Rooms compare by their id; the last text plays no part.
    EXPECT_TRUE(room(1, u"a"_s) == room(1, u"b"_s));
    EXPECT_FALSE(room(1, u"a"_s) == room(2, u"a"_s));

    const DateTime day(2024, 3, 7);
    const ui::ChatMessageListItemData post({.Message = domain::ChatMessage(1, u"Hi"_s, day, author, 1)});
    const ui::ChatMessageListItemData separator({.Separator = day});
    EXPECT_TRUE(post == post);
    EXPECT_FALSE(post == separator);
    EXPECT_FALSE(separator == post);
    // A separator isn't equal even to itself. Code that looks for a row by equality therefore
    // never finds one, so don't rely on == being reflexive here.
    EXPECT_FALSE(separator == separator);
}

} // namespace
} // namespace kemu::test
