/*
 * Drives the paged player list with requests that the tests answer by hand, so they can look at
 * the list both while a request is open and after it ends. A test starts a load, finds the request
 * in `Calls`, answers it and then checks page, total, bar and load state. Nothing is pumped
 * between an answer and the checks, so the load has to finish inside the call that answers it. The
 * later tests run the same pages inside the friend and block panels and in a real QML view.
 */
#include "ui/screens/community/paging/PlayerPages.h"

#include "support/ui/QmlWindow.h"
#include "ui/screens/community/blocks/PanelBlockList.h"
#include "ui/screens/community/friends/PanelFriend.h"

#include <gtest/gtest.h>

namespace kemu::test {
namespace {

using ui::FlippingType;
using ui::LoadState;

// One request: the cursor it came with, where no value means the first page, and the source that
// completes the task the list is waiting on.
struct Call
{
    std::optional<QString> Cursor;
    CompletionSource<requests::PlayerPage> Answer;
};

// The total is independent of the number of items, so a test can build an empty page of a list
// that still counts 45 players. The cursor of each player is its ID as text.
requests::PlayerPage PageOf(int players, int totalCount)
{
    requests::PlayerPage page{.TotalCount = totalCount};
    for (int id = 1; id <= players; ++id) {
        page.Items.push_back({domain::MakePlayer({.ID = id}), {QString::number(id)}});
    }
    return page;
}

class PlayerPages : public testing::Test
{
protected:
    PlayerPages() { AnswerByHand(*Pages); }

    void AnswerByHand(ui::PlayerPages& pages)
    {
        // The returned task stays open until a test completes `Answer`. Everything wired here
        // records into the one `Calls`, so rounds that check its size must clear it first.
        pages.FetchPage = [this](std::optional<QString> cursor, std::stop_token /*token*/) {
            return Calls.emplace_back(Call{std::move(cursor), {}}).Answer.GetTask();
        };
    }

    /// Shows page `page` of 45 players.
    void OnPageOfThree(ui::PlayerPages& pages, int page)
    {
        Forget(pages.LoadAsync(1));
        Calls.back().Answer.TrySetResult(PageOf(20, 45));
        pages.ClickPage(page);
        // Page 1 came with the first load, so just a later page has a second request to answer.
        // With 20 players to a page, 45 players leave 5 for page 3.
        if (page > 1) {
            Calls.back().Answer.TrySetResult(PageOf(page == 3 ? 5 : 20, 45));
        }
        ASSERT_EQ(pages.CurrentPage(), page);
        Calls.clear();
    }

    void OnThirdOfThreePages() { OnPageOfThree(*Pages, 3); }

    std::shared_ptr<ui::PlayerPages> Pages = ui::MakeViewModel<ui::PlayerPages>();
    std::vector<Call> Calls;
};

TEST_F(PlayerPages, AnEmptiedPageGivesWayToTheLastPageThatStillHasPlayers)
{
    struct Case
    {
        const char* What;
        int TotalCount;
        std::optional<QString> NextCursor;
        int Page;
        int Total;
    };
    for (const auto& [what, totalCount, nextCursor, page, total] : {
             Case{"two pages left", 40, u"20"_s, 2, 2},
             Case{"nobody left", 0, std::nullopt, 1, 0},
         }) {
        SCOPED_TRACE(what);
        // The fixture's list is reused, so the page and total of the round before have to go
        // first.
        Pages->Clear();
        OnThirdOfThreePages();
        Forget(Pages->ReloadAsync());
        Calls.back().Answer.TrySetResult(PageOf(0, totalCount));
        // The reload of page 3 came back empty and 40 players fill two pages, so the list asks by
        // itself for page 2, whose cursor is "20". With nobody left it asks for page 1, which has
        // no cursor.
        ASSERT_EQ(Calls.size(), 2U);
        EXPECT_EQ(Calls.back().Cursor, nextCursor);
        EXPECT_EQ(Pages->Load()->State(), LoadState::Ready) << "Nothing says the list is empty meanwhile.";

        Calls.back().Answer.TrySetResult(PageOf(total == 0 ? 0 : 20, totalCount));
        EXPECT_EQ(Pages->CurrentPage(), page);
        EXPECT_EQ(Pages->TotalPage(), total);
        EXPECT_EQ(Pages->PageBar()->Marked(), total == 0 ? 0 : page);
        EXPECT_EQ(Pages->Load()->State(), total == 0 ? LoadState::Empty : LoadState::Ready);
        Calls.clear();
    }
}

TEST_F(PlayerPages, AnEmptyPageThatTheTotalStillCoversStaysWithoutAskingAgain)
{
    OnThirdOfThreePages();
    Forget(Pages->ReloadAsync());
    // 45 players still reach onto page 3, so the total gives no reason to step back. The list
    // stays there, empty, instead of sending a second request.
    Calls.back().Answer.TrySetResult(PageOf(0, 45));
    EXPECT_EQ(Calls.size(), 1U);
    EXPECT_EQ(Pages->CurrentPage(), 3);
    EXPECT_TRUE(Pages->Players().empty());
    EXPECT_EQ(Pages->Load()->State(), LoadState::Empty);
    EXPECT_FALSE(Pages->Busy());
}

TEST_F(PlayerPages, ARestartKeepsThePageUntilItsOwnArrivesAndThenItsOwnTotal)
{
    OnThirdOfThreePages();
    Forget(Pages->RestartAsync());
    EXPECT_EQ(Calls.back().Cursor, std::nullopt);
    // The restart asks for page 1, but the five players of page 3 stay until an answer replaces
    // them. A failed answer therefore leaves players, page, total and state as they were.
    EXPECT_EQ(Pages->Players().size(), 5U);
    Calls.back().Answer.TrySetException(std::make_exception_ptr(std::runtime_error("down")));
    EXPECT_EQ(Pages->Players().size(), 5U);
    EXPECT_EQ(Pages->CurrentPage(), 3);
    EXPECT_EQ(Pages->TotalPage(), 3);
    EXPECT_EQ(Pages->Load()->State(), LoadState::Ready);

    Forget(Pages->RestartAsync());
    Calls.back().Answer.TrySetResult(PageOf(1, 1));
    EXPECT_EQ(Pages->CurrentPage(), 1);
    EXPECT_EQ(Pages->TotalPage(), 1);
    EXPECT_EQ(Pages->Players().size(), 1U);
}

TEST_F(PlayerPages, ASearchOfTheFriendOrBlockListLoadsThePageShownAndKeepsItsTotal)
{
    struct Case
    {
        const char* What;
        int From;
        requests::PlayerPage Found;
        /// What page 1 of the search brings, when the page shown comes back empty.
        std::optional<requests::PlayerPage> First;
        int Page;
        int Total;
        LoadState State;
    };
    // A search that still finds players on the page shown can raise the total but not lower it: 25
    // players would fill two pages, yet three remain, while 100 players make it five. Once the
    // page shown comes back empty, the total follows the answer, as with one player found from
    // page 3.
    const Case cases[] = {
        {"fewer pages", 1, PageOf(20, 25), std::nullopt, 1, 3, LoadState::Ready},
        {"fewer players, still on the page", 3, PageOf(2, 42), std::nullopt, 3, 3, LoadState::Ready},
        {"more pages than the total", 2, PageOf(20, 100), std::nullopt, 2, 5, LoadState::Ready},
        {"too few for the page", 3, PageOf(0, 1), PageOf(1, 1), 1, 1, LoadState::Ready},
        {"nobody, from a later page", 3, PageOf(0, 0), PageOf(0, 0), 1, 0, LoadState::Empty},
        {"nobody, from page 1", 1, PageOf(0, 0), std::nullopt, 1, 0, LoadState::Empty},
    };
    // The entries of `lists` hold references into these two panels, so both must outlive the loop.
    const auto friends = ui::MakeViewModel<ui::PanelFriend>();
    const auto blocks = ui::MakeViewModel<ui::PanelBlockList>();
    struct List
    {
        const char* Name;
        ui::PlayerPages& Pages;
        std::function<void(const QString&)> Search;
    };
    const List lists[] = {
        {"friends", *friends->Pages(), [&](const QString& text) { friends->SearchKeyword(text); }},
        {"blocks", *blocks->Pages(), [&](const QString& text) { blocks->SearchKeyword(text); }},
    };
    for (const auto& [list, pages, search] : lists) {
        AnswerByHand(pages);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(list) + ", " + c.What);
            pages.Clear();
            OnPageOfThree(pages, c.From);
            const QList<int> numbers = pages.PageBar()->Numbers();

            search(u"a"_s);
            ASSERT_EQ(Calls.size(), 1U);
            // The search asks for the page being shown, not for page 1. Page 1 follows as a second
            // request in the cases that set `First`.
            EXPECT_EQ(Calls[0].Cursor, ui::PlayerPages::CursorOf(c.From));
            Calls[0].Answer.TrySetResult(c.Found);
            ASSERT_EQ(Calls.size(), c.First ? 2U : 1U);
            if (c.First) {
                EXPECT_EQ(Calls[1].Cursor, std::nullopt);
                Calls[1].Answer.TrySetResult(*c.First);
            }
            EXPECT_EQ(pages.CurrentPage(), c.Page);
            EXPECT_EQ(pages.Players().size(), c.First.value_or(c.Found).Items.size());
            EXPECT_EQ(pages.TotalPage(), c.Total);
            EXPECT_EQ(pages.PageBar()->Marked(), c.Total == 0 ? 0 : c.Page);
            EXPECT_EQ(pages.PageBar()->Total(), c.Total);
            EXPECT_EQ(pages.Load()->State(), c.State);
            // If the page stays, the bar must not slide under the user's finger, even when the
            // total has grown.
            if (c.Page == c.From && c.Total > 0) {
                EXPECT_EQ(pages.PageBar()->Numbers(), numbers);
            }
            Calls.clear();
        }
    }
}

TEST_F(PlayerPages, ATappedPageShowsFromItsTopOnTheFriendListButWhereItWasOnTheBlockList)
{
    const auto friends = ui::MakeViewModel<ui::PanelFriend>();
    const auto blocks = ui::MakeViewModel<ui::PanelBlockList>();
    struct List
    {
        const char* Name;
        ui::PlayerPages& Pages;
        bool ScrollsBack;
    };
    for (const auto& [list, pages, scrollsBack] :
         {List{"friends", *friends->Pages(), true}, List{"blocks", *blocks->Pages(), false}}) {
        SCOPED_TRACE(list);
        AnswerByHand(pages);
        QmlWindow window(R"(
            import Kemu.Screens.Community
            PlayerPagesView {
                objectName: "scroller"
                row: Rectangle {
                    required property var player
                    Layout.fillWidth: true
                    implicitHeight: 150
                }
            })",
                         {{u"pages"_s, QVariant::fromValue<QObject*>(&pages)}}, {360, 640});
        Forget(pages.LoadAsync(1));
        Calls.back().Answer.TrySetResult(PageOf(20, 45));
        window.Settle();
        window.ScrollTo("scroller", "buttonPage=2");
        // How far the list has moved from its start.
        const auto offset = [&] {
            // `originY` is subtracted because a Qt Quick view may start its content at a position
            // other than 0, so `contentY` alone doesn't tell the distance scrolled.
            const auto& scroller = window.Item("scroller");
            return scroller.property("contentY").toReal() - scroller.property("originY").toReal();
        };
        const qreal scrolled = offset();
        // Without a long scroll first, staying in place and jumping to the top would look the
        // same. Twenty rows of 150 against a window height of 640 leave ample room.
        ASSERT_GT(scrolled, 1000);

        window.Tap("buttonPage=2");
        Calls.back().Answer.TrySetResult(PageOf(20, 45));
        window.Settle();
        ASSERT_EQ(pages.CurrentPage(), 2);
        EXPECT_EQ(offset(), scrollsBack ? 0 : scrolled);

        window.Tap("buttonPage=3");
        Calls.back().Answer.TrySetResult(PageOf(5, 45));
        window.Settle();
        const auto& scroller = window.Item("scroller");
        // The furthest the view can scroll. The five rows of page 3 take 750, far less than twenty
        // did, so the block list can't keep its old offset and has to stop here.
        const qreal bottom = scroller.property("contentHeight").toReal() - scroller.height();
        EXPECT_EQ(offset(), scrollsBack ? 0 : std::max<qreal>(0, bottom))
            << "A shorter page keeps the list within its bounds.";
        Calls.clear();
    }
}

} // namespace
} // namespace kemu::test
