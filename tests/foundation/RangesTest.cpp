/*
 * Checks random draws from an integer range and the random splitting of an amount into shares.
 * Both tests repeat 200 times, because a single draw could satisfy the checks by chance.
 */
#include "foundation/Ranges.h"

#include "foundation/FloatDistributorRandomly.h"
#include "platform/Exception.h"
#include "support/platform/Testing.h"

#include <numeric>
#include <set>

namespace kemu::test {
namespace {

// The upper bound counts as inside the range but is left out of draws, so 1 to 3 yields only 1 and
// 2. A range of one number still draws that number.
TEST(Ranges, AnIntegerRangeHoldsItsUpperBoundButNeverDrawsIt)
{
    constexpr IntRange Range(1, 3);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(Range.PickRandom());
    EXPECT_EQ(drawn, (std::set{1, 2}));
    EXPECT_TRUE(Range.IsInRange(3));
    EXPECT_FALSE(Range.IsInRange(0));
    EXPECT_EQ(IntRange(5).PickRandom(), 5);
}

TEST(FloatDistributorRandomly, SharesAddUpUnlessADrawOvershoots)
{
    for (int i = 0; i < 200; ++i) {
        const auto shares = FloatDistributorRandomly::Distribute(10, 40, 6);
        const float sum = std::reduce(shares.begin(), shares.end());
        ASSERT_EQ(shares.size(), 6U);
        EXPECT_GE(std::ranges::min(shares), 0);
        // The shares split 40 - 10 = 30. A positive last share brings the total to 30 within float
        // error; if the earlier draws already reach or pass it, the last is 0 and the total may be
        // larger.
        EXPECT_TRUE(shares.back() > 0 ? std::abs(sum - 30) < 0.001F : sum > 29.999F) << sum;
    }
    EXPECT_EQ(FloatDistributorRandomly::Distribute(10, 40, 1), std::vector{30.0F});
    EXPECT_THROW(FloatDistributorRandomly::Distribute(10, 40, 0), ArgumentOutOfRange);
}

} // namespace
} // namespace kemu::test
