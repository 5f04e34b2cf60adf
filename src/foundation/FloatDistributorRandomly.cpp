/*
 * Splits the span between two numbers into random shares, drawn one after another from what is
 * left; the last share takes the remainder.
 */
#include "foundation/FloatDistributorRandomly.h"

#include "foundation/Ranges.h"
#include "platform/Exception.h"
#include "platform/Text.h"

#include <algorithm>

namespace kemu::FloatDistributorRandomly {

std::vector<float> Distribute(float minSeed, float maxSeed, int count)
{
    constexpr FloatRange Jitter(-3, 15);

    if (count < 1)
        throw ArgumentOutOfRange(u"Cannot split into %1 shares."_s.arg(count));
    std::vector<float> shares(static_cast<std::size_t>(count));
    float rest = maxSeed - minSeed;
    for (std::size_t i = 0; i + 1 < shares.size(); ++i) {
        // Divides by the full count, not by the shares still open. The jitter can push the bound
        // to 0 or below, which gives an empty share.
        const float bound = rest / static_cast<float>(count) + Jitter.PickRandom();
        shares[i] = bound > 0 ? FloatRange(0, bound).PickRandom() : 0;
        rest -= shares[i];
        if (rest <= 0)
            break;
    }
    shares.back() = std::max(rest, 0.0F);
    return shares;
}

} // namespace kemu::FloatDistributorRandomly
