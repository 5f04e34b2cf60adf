/*
 * Fetches the 01 and Cricket analyses of two players in a single post and lays them out as two
 * sides of a comparison. The left player travels under the "self" names and the right one under
 * the "rival" names, and the answer is read back by the same pairing. The start score and the bull
 * option apply to the 01 figures only. SideOf() fills one side and is run once per player, so both
 * sides are converted by the same rules.
 */
#include "requests/social/Comparison.h"

#include "graphql/responses/ComparisonResponse.h"
#include "graphql/types/ZeroOneStartScore.h"
#include "requests/mappers/Figures.h"
#include "requests/playdata/Inputs.h"

namespace kemu::requests {

namespace {

GraphQLTypes::ZeroOneStartScore StartScoreOf(int startScoreId)
{
    switch (startScoreId) {
    case 2:
        return GraphQLTypes::ZeroOneStartScore::Z501;
    case 3:
        return GraphQLTypes::ZeroOneStartScore::Z701;
    default:
        return GraphQLTypes::ZeroOneStartScore::Z301;
    }
}

// Turns a missing or negative figure into 0: no value gives 0, -1 gives 0, and 0.25 stays 0.25.
double PositiveOrZero(std::optional<double> value)
{
    return value && *value > 0 ? *value : 0;
}

domain::PlayerComparisonData SideOf(const domain::Player& player,
                                    const GraphQLTypes::ZeroOneAnalysisResult& zeroOne,
                                    const GraphQLTypes::CricketAnalysisResult& cricket)
{
    // The 01 rates and the counts of ton 80 and of rounds over 100 and 140 go through
    // PositiveOrZero(). The averages, the bust count and the Cricket figures do not, so a missing
    // or negative value there is not turned into 0 at this point.
    return {
        .NickName = player.NickName.Value,
        .ZeroOnePPR80 = zeroOne.ppr80Average,
        .ZeroOnePPD100 = zeroOne.ppd100Average,
        .ZeroOneHatTrickRate = Percent(PositiveOrZero(zeroOne.hatTrickRateAverage)),
        .ZeroOneHatSuccessRate = Percent(PositiveOrZero(zeroOne.hatSuccessRate)),
        .ZeroOneBullRate = Percent(PositiveOrZero(zeroOne.bullRateAverage)),
        .ZeroOneDBullRate = Percent(PositiveOrZero(zeroOne.hitInnerBullRateAverage)),
        .ZeroOneBustCount = zeroOne.bustCountAverage,
        .ZeroOneTriple20Rate = Percent(PositiveOrZero(zeroOne.hitTriple20RateAverage)),
        .ZeroOneTon80Count = PositiveOrZero(zeroOne.ton80CountTotal),
        .ZeroOneOver100Count = PositiveOrZero(zeroOne.over100RoundCountAverage),
        .ZeroOneOver140Count = PositiveOrZero(zeroOne.over140RoundCountAverage),
        .CricketMPR80 = cricket.mpr80Average,
        .CricketMPR100 = cricket.mpr100Average,
        .CricketTripleRate = Percent(cricket.tripleRateAverage),
        .CricketWhiteHorseRate = Percent(cricket.whiteHorseRateAverage),
        .Cricket3InABedRate = Percent(cricket.bedRateAverage),
        .Cricket7MarkRate = Percent(cricket.mark7RateAverage),
        .Cricket6MarkRate = Percent(cricket.mark6RateAverage),
        .Cricket5MarkRate = Percent(cricket.mark5RateAverage),
    };
}

} // namespace

// Both players get the same start score and bull option, so their 01 figures are comparable.
Json Comparison::ZeroOneInput(const domain::Player& player) const
{
    const QString startScore = graphql::NameOf(StartScoreOf(_startScoreId));
    return OptionAnalysisInput(player.ID, {{"startScore", startScore}, {"separatedBull", _isSeparatedBull}});
}

Json Comparison::args() const
{
    const domain::Player& left = Require(_leftPlayer);
    const domain::Player& right = Require(_rightPlayer);
    // Swapping the players here without swapping them in CallAPIAction() would put each one's
    // figures under the other's name.
    return {{"inputSelfZeroOneAnalysis", ZeroOneInput(left)},
            {"inputSelfCricketAnalysis", AnalysisInput(left.ID)},
            {"inputRivalZeroOneAnalysis", ZeroOneInput(right)},
            {"inputRivalCricketAnalysis", AnalysisInput(right.ID)}};
}

Task<domain::PlayerDetailsComparison> Comparison::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::ComparisonResponse>(APIName::Comparison, token);
    // The order matters: the left side comes first. Only the nick name is taken from the player
    // objects; the figures come from the answer.
    co_return Response{
        SideOf(*_leftPlayer, Require(answer.selfZeroOneAnalysisResult),
               Require(answer.selfCricketAnalysisResult)),
        SideOf(*_rightPlayer, Require(answer.rivalZeroOneAnalysisResult),
               Require(answer.rivalCricketAnalysisResult)),
    };
}

} // namespace kemu::requests
