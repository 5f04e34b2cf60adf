/*
 * Rearranges hit rates from board order, where the areas of one number stand together, into ring
 * order, and scales them to percent.
 */
#include "requests/playdata/HitRates.h"

#include "platform/Checked.h"
#include "requests/mappers/Figures.h"

#include <algorithm>

namespace kemu::requests {

std::vector<std::pair<domain::SegmentCode, std::optional<double>>>
HitRatesByRing(const HitFractions& fractions)
{
    using domain::Segment;
    const auto board = Segment::AllSegmentsWithOutMissOutChange();
    std::vector<std::pair<domain::SegmentCode, std::optional<double>>> rates;
    const auto add = [&](const Segment& segment) {
        // A segment's place on the board is also its index in the fractions: the inner single 2 is
        // at 4.
        const auto position = std::ranges::find(board, segment) - board.begin();
        rates.emplace_back(segment.Code, Percent(At(fractions, position)));
    };

    for (const auto ring : {Segment::SingleIn, Segment::SingleOut, Segment::Double, Segment::Triple}) {
        for (int number = 1; number <= 20; ++number)
            add(ring(number));
    }
    // The inner bull goes first here, although the fractions hold the outer one first.
    add(Segment::BullIn());
    add(Segment::BullOut());
    return rates;
}

} // namespace kemu::requests
