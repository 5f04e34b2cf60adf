/*
 * Works out which five page numbers the bar shows, and hands them over with the marked page and
 * the total.
 */
#include "ui/screens/community/paging/FriendPage.h"

#include <algorithm>

namespace kemu::ui {

namespace {

std::array<int, 5> From(int first)
{
    return {first, first + 1, first + 2, first + 3, first + 4};
}

} // namespace

std::array<int, 5> PageWindow(int current, int total, FlippingType flipping)
{
    // Page 6 of 10 gives 3 to 7 here, and 5 to 9 after a move left.
    if (flipping == FlippingType::Right && current - 3 >= 1 && current + 1 <= total) {
        return From(current - 3);
    }
    if (flipping == FlippingType::Left && current >= 2 && current + 3 <= total) {
        return From(current - 1);
    }
    if (current <= 5) {
        return From(1);
    }
    // Page 7 of 7 gives 3 to 7.
    return From(std::max(1, std::max(total, current) - 4));
}

void FriendPage::UpdatePage(int current, int total, FlippingType flipping)
{
    const auto window = PageWindow(current, total, flipping);
    SetNumbers(QList<int>(window.begin(), window.end()));
    SetMarked(total > 0 ? current : 0);
    SetTotal(total);
}

} // namespace kemu::ui
