#include "ui/screens/community/paging/PlayerPages.h"

#include <gtest/gtest.h>

namespace kemu::test {
namespace {

using ui::FlippingType;
using ui::LoadState;

struct Call
{
    std::optional<QString> Cursor;
    CompletionSource<requests::PlayerPage> Answer;
};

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
    PlayerPages()
    {
        Pages->FetchPage = [this](std::optional<QString> cursor, std::stop_token /*token*/) {
            return Calls.emplace_back(Call{std::move(cursor), {}}).Answer.GetTask();
        };
    }

    /// Shows page 3 of 45 players.
    void OnThirdOfThreePages()
    {
        Forget(Pages->LoadAsync(1));
        Calls.back().Answer.TrySetResult(PageOf(20, 45));
        Pages->ClickPage(3);
        Calls.back().Answer.TrySetResult(PageOf(5, 45));
        ASSERT_EQ(Pages->CurrentPage(), 3);
        Calls.clear();
    }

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
        Pages->Clear();
        OnThirdOfThreePages();
        Forget(Pages->ReloadAsync());
        Calls.back().Answer.TrySetResult(PageOf(0, totalCount));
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

} // namespace
} // namespace kemu::test
