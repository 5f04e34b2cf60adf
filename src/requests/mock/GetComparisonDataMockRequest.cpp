/*
 * Makes up the comparison of two players, drawing each side by itself. Figures that belong
 * together are tied through a shared upper bound or a Split, and the others are independent.
 */
#include "requests/mock/GetComparisonDataMockRequest.h"

#include "platform/Checked.h"
#include "requests/mock/Draws.h"

namespace kemu::requests {

using namespace Draws;

namespace {

domain::PlayerComparisonData DrawSide(const domain::Player& player)
{
    // Drawn ahead of the answer because it also caps the double bull rate, which is a part of it.
    const float bullRate = Percent();
    Split awards(100);
    // Initialisers run in the order written, so each mark rate takes from what the earlier ones
    // left: after 50 and 20, at most 10 remains of the 80.
    Split marks(80);
    return {
        .NickName = player.NickName.Value,
        .ZeroOnePPR80 = Real(0, 180),
        .ZeroOnePPD100 = Real(0, 180),
        .ZeroOneHatTrickRate = Percent(),
        .ZeroOneHatSuccessRate = Percent(),
        .ZeroOneBullRate = bullRate,
        .ZeroOneDBullRate = Real(0, bullRate),
        .ZeroOneBustCount = Real(0, 9),
        .ZeroOneTriple20Rate = Percent(),
        .ZeroOneTon80Count = awards.Next(),
        .ZeroOneOver100Count = Percent(),
        .ZeroOneOver140Count = Percent(),
        .CricketMPR80 = Real(0, 9),
        .CricketMPR100 = Real(0, 9),
        .CricketTripleRate = Real(0, 9),
        .CricketWhiteHorseRate = awards.Next(),
        .Cricket3InABedRate = awards.Next(),
        .Cricket7MarkRate = marks.Next(),
        .Cricket6MarkRate = marks.Next(),
        .Cricket5MarkRate = marks.Next(),
    };
}

} // namespace

domain::PlayerDetailsComparison GetComparisonDataMockRequest::Draw() const
{
    return {DrawSide(Require(_leftPlayer)), DrawSide(Require(_rightPlayer))};
}

} // namespace kemu::requests
