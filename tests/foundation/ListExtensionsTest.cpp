/*
 * Checks searching a list by value or by predicate, and grouping elements by a key and then
 * choosing the largest group.
 */
#include "foundation/ListExtensions.h"

#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

TEST(ListExtensions, FindsTheFirstMatchOrMinusOne)
{
    const std::vector numbers{4, 7, 7, 9};
    EXPECT_EQ(ListExtensions::FindIndex(numbers, 7), 1);
    EXPECT_EQ(ListExtensions::FindIndex(numbers, [](int number) { return number > 7; }), 3);
    EXPECT_EQ(ListExtensions::FindIndex(numbers, 5), -1);
}

TEST(ListExtensions, TheEarliestOfTheLargestGroupsWins)
{
    const auto tens = [](int number) { return number / 10; };

    // Groups keep the order in which their keys first appear: 1, 3, 2. Groups 3 and 2 both hold
    // two numbers, and 3 wins because 30 comes before 20; sorting by key would make 2 win.
    const auto largest =
        ListExtensions::FindMax(ListExtensions::GroupBy(std::vector{10, 30, 20, 21, 31}, tens));

    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->Key, 3);
    EXPECT_EQ(largest->Elements, (std::vector{30, 31}));
    // No elements means no groups, and the result is an empty optional.
    EXPECT_FALSE(ListExtensions::FindMax(ListExtensions::GroupBy(std::vector<int>{}, tens)));
}

} // namespace
} // namespace kemu::test
