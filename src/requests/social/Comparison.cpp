#include "requests/social/Comparison.h"

#include "graphql/responses/ComparisonResponse.h"
#include "graphql/types/ZeroOneStartScore.h"

namespace kemu::requests {

namespace {

constexpr int PlaysCountToBeAnalyzed = 30;
constexpr double Percent = 100;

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

Json CricketInput(const domain::Player& player)
{
    return {{"playerId", player.ID}, {"playsCountToBeAnalyzed", PlaysCountToBeAnalyzed}};
}

double PositiveOrZero(std::optional<double> value)
{
    return value && *value > 0 ? *value : 0;
}

domain::PlayerComparisonData SideOf(const domain::Player& player,
                                    const GraphQLTypes::ZeroOneAnalysisResult& zeroOne,
                                    const GraphQLTypes::CricketAnalysisResult& cricket)
{
    return {
        .NickName = player.NickName.Value,
        .ZeroOnePPR80 = zeroOne.ppr80Average,
        .ZeroOnePPD100 = zeroOne.ppd100Average,
        .ZeroOneHatTrickRate = PositiveOrZero(zeroOne.hatTrickRateAverage) * Percent,
        .ZeroOneHatSuccessRate = PositiveOrZero(zeroOne.hatSuccessRate) * Percent,
        .ZeroOneBullRate = PositiveOrZero(zeroOne.bullRateAverage) * Percent,
        .ZeroOneDBullRate = PositiveOrZero(zeroOne.hitInnerBullRateAverage) * Percent,
        .ZeroOneBustCount = zeroOne.bustCountAverage,
        .ZeroOneTriple20Rate = PositiveOrZero(zeroOne.hitTriple20RateAverage) * Percent,
        .ZeroOneTon80Count = PositiveOrZero(zeroOne.ton80CountTotal),
        .ZeroOneOver100Count = PositiveOrZero(zeroOne.over100RoundCountAverage),
        .ZeroOneOver140Count = PositiveOrZero(zeroOne.over140RoundCountAverage),
        .CricketMPR80 = cricket.mpr80Average,
        .CricketMPR100 = cricket.mpr100Average,
        .CricketTripleRate = cricket.tripleRateAverage * Percent,
        .CricketWhiteHorseRate = cricket.whiteHorseRateAverage * Percent,
        .Cricket3InABedRate = cricket.bedRateAverage * Percent,
        .Cricket7MarkRate = cricket.mark7RateAverage * Percent,
        .Cricket6MarkRate = cricket.mark6RateAverage * Percent,
        .Cricket5MarkRate = cricket.mark5RateAverage * Percent,
    };
}

} // namespace

Json Comparison::ZeroOneInput(const domain::Player& player) const
{
    return {
        {"playerId", player.ID},
        {"option",
         {{"startScore", graphql::NameOf(StartScoreOf(_startScoreId))}, {"separatedBull", _isSeparatedBull}}},
        {"playsCountToBeAnalyzed", PlaysCountToBeAnalyzed}};
}

Json Comparison::args() const
{
    const domain::Player& left = Require(_leftPlayer);
    const domain::Player& right = Require(_rightPlayer);
    return {{"inputSelfZeroOneAnalysis", ZeroOneInput(left)},
            {"inputSelfCricketAnalysis", CricketInput(left)},
            {"inputRivalZeroOneAnalysis", ZeroOneInput(right)},
            {"inputRivalCricketAnalysis", CricketInput(right)}};
}

Task<domain::PlayerDetailsComparison> Comparison::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::ComparisonResponse>(APIName::Comparison, token);
    co_return Response{
        SideOf(*_leftPlayer, Require(answer.selfZeroOneAnalysisResult),
               Require(answer.selfCricketAnalysisResult)),
        SideOf(*_rightPlayer, Require(answer.rivalZeroOneAnalysisResult),
               Require(answer.rivalCricketAnalysisResult)),
    };
}

} // namespace kemu::requests
