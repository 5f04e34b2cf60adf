/*
 * Checks which five page numbers a page bar shows around the current page, first through
 * `ui::PageWindow` with a table of cases, then through a `FriendPage` that also reports its marked
 * page and total. The five numbers are consecutive, so a case stores just the first.
 */
#include "ui/screens/community/paging/FriendPage.h"

#include <gtest/gtest.h>

namespace kemu::test {
namespace {

using ui::FlippingType;

struct Window
{
    int Current;
    int Total;
    FlippingType Flipping;
    int First;
};

class PageWindow : public testing::TestWithParam<Window>
{};

TEST_P(PageWindow, HoldsThePageShown)
{
    const auto [current, total, flipping, first] = GetParam();
    EXPECT_EQ(ui::PageWindow(current, total, flipping),
              (std::array{first, first + 1, first + 2, first + 3, first + 4}));
}

// A move right puts the page fourth, a move left puts it second: page 5 gives 2 to 6, page 4 gives
// 3 to 7. The window keeps five numbers even when the list has no page or three.
INSTANTIATE_TEST_SUITE_P(
    Bar, PageWindow,
    testing::Values(Window{1, 0, FlippingType::None, 1}, Window{3, 3, FlippingType::Right, 1},
                    // Ten pages, tapping 5, 6, then 4 and 3.
                    Window{5, 10, FlippingType::Right, 2}, Window{6, 10, FlippingType::Right, 3},
                    Window{4, 10, FlippingType::Left, 3}, Window{3, 10, FlippingType::Left, 2},
                    Window{2, 10, FlippingType::Left, 1},
                    // Near the end the direction's rule fails: the last five hold the page.
                    Window{10, 10, FlippingType::Right, 6}, Window{7, 7, FlippingType::Right, 3},
                    Window{9, 10, FlippingType::Left, 6}, Window{5, 7, FlippingType::Left, 1}));

TEST(PageBar, MarksThePageShownOnlyWhileTheListHasPages)
{
    ui::FriendPage bar;
    // 0 stands for no marked page, since page numbers start at 1.
    EXPECT_EQ(bar.Marked(), 0);
    EXPECT_EQ(bar.Numbers(), (QList<int>{1, 2, 3, 4, 5}));
    bar.UpdatePage(6, 10, FlippingType::Right);
    EXPECT_EQ(bar.Marked(), 6);
    EXPECT_EQ(bar.Numbers(), (QList<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(bar.Total(), 10);
}

} // namespace
} // namespace kemu::test
