#include "requests/playdata/Latest30GamesRequests.h"

#include "graphql/responses/Get01Latest30GamesStatsResponse.h"
#include "graphql/responses/GetCRLatest30GamesStatsResponse.h"
#include "graphql/responses/GetOverAllLatest30GamesStatsResponse.h"
#include "requests/mappers/Figures.h"
#include "requests/playdata/Inputs.h"
#include "requests/playdata/ScaleFigures.h"

namespace kemu::requests {

namespace {

template <typename Stats>
domain::GameFigures ToGames(const graphql::List<graphql::Ref<Stats>>& list)
{
    domain::GameFigures games;
    for (const auto& stats : Require(list)) {
        const auto [of80, of100] = FiguresOf(Require(stats));
        games.emplace_back(Single(of80), Single(of100));
    }
    return games;
}

domain::GameFigures FilledUp(domain::GameFigures games)
{
    if (games.size() > domain::LatestGameCount)
        throw ArgumentOutOfRange(u"The answer lists %1 latest games."_s.arg(games.size()));
    games.resize(domain::LatestGameCount);
    return games;
}

} // namespace

Json Get01Latest30GamesStats::args() const
{
    return Input(PlayerInput(_playerId));
}

Task<domain::LatestZeroOne30GamesStats> Get01Latest30GamesStats::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::Get01Latest30GamesStatsResponse>(
        APIName::GetZeroOneLatest30GamesStats, token);
    co_return domain::LatestZeroOne30GamesStats(ToGames(answer.get_zero_one_stats));
}

Json GetCRLatest30GamesStats::args() const
{
    return Input(PlayerInput(_playerId));
}

Task<domain::LatestCR30GamesStats> GetCRLatest30GamesStats::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::GetCRLatest30GamesStatsResponse>(APIName::GetCRLatest30GamesStats, token);
    co_return domain::LatestCR30GamesStats(ToGames(answer.get_cricket_stats));
}

Json GetOverallLatest30GamesStats::args() const
{
    const Json player = PlayerInput(CurrentPlayerId());
    return {{"inputZeroOne", player}, {"inputCricket", player}};
}

Task<domain::LatestOverall30GamesStats> GetOverallLatest30GamesStats::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::GetOverAllLatest30GamesStatsResponse>(
        APIName::GetOverAllLatest30GamesStats, token);
    co_return domain::LatestOverall30GamesStats(FilledUp(ToGames(answer.zeroOneStats)),
                                                FilledUp(ToGames(answer.cricketStats)));
}

} // namespace kemu::requests
