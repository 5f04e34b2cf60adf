#pragma once

#include "domain/rank/Latest30GamesStats.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

class Get01Latest30GamesStats final : public GraphQLRequestBase<domain::LatestZeroOne30GamesStats>
{
public:
    explicit Get01Latest30GamesStats(int playerId) : _playerId(playerId) {}

private:
    Json args() const override;
    Task<domain::LatestZeroOne30GamesStats> CallAPIAction(std::stop_token token) override;

    int _playerId;
};

class GetCRLatest30GamesStats final : public GraphQLRequestBase<domain::LatestCR30GamesStats>
{
public:
    explicit GetCRLatest30GamesStats(int playerId) : _playerId(playerId) {}

private:
    Json args() const override;
    Task<domain::LatestCR30GamesStats> CallAPIAction(std::stop_token token) override;

    int _playerId;
};

/// Both of the current player's series, filled up with games of value 0. A 31st game fails it.
class GetOverallLatest30GamesStats final : public GraphQLRequestBase<domain::LatestOverall30GamesStats>
{
private:
    Json args() const override;
    Task<domain::LatestOverall30GamesStats> CallAPIAction(std::stop_token token) override;
};

} // namespace kemu::requests
