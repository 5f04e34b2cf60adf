#pragma once

#include "domain/account/ICountriesRepository.h"
#include "domain/analysis/PlayDataAnalysis.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// The practice games and today's awards at a glance. It also reloads the current player: afterwards
/// that is a new object, while the user's list of players keeps the old one.
class GetPlayData final : public GraphQLRequestBase<domain::PlayDataAnalysis>
{
public:
    explicit GetPlayData(domain::CountriesRepositoryPtr countriesRepository)
        : _countriesRepository(std::move(countriesRepository))
    {}

private:
    Json args() const override;
    Task<domain::PlayDataAnalysis> CallAPIAction(std::stop_token token) override;

    domain::CountriesRepositoryPtr _countriesRepository;
};

/// The current player's awards of the local day, the local month and all time.
class GetAwardsAnalysis final : public GraphQLRequestBase<domain::AwardsAnalysis>
{
private:
    Json args() const override;
    Task<domain::AwardsAnalysis> CallAPIAction(std::stop_token token) override;
};

} // namespace kemu::requests
