#pragma once

#include "domain/account/ICountriesRepository.h"
#include "requests/GraphQLRequestBase.h"
#include "requests/ranking/WeeklyRankingKind.h"

namespace kemu::requests {

/// One page of any of the weekly rankings, with the current player's own place in it. Places go by
/// position, so equal scores get consecutive ones.
class GetWeeklyRanking final : public GraphQLRequestBase<domain::RankingDetailsData>
{
public:
    /// Pages count from 1. No country means all; a ranking without a board filter ignores `boardType`.
    GetWeeklyRanking(domain::RankingWeekType week, domain::RankingType type, int pageId,
                     domain::CountriesRepositoryPtr countriesRepository,
                     std::optional<domain::Country> country = {},
                     domain::RankingFilterBoardType boardType = domain::RankingFilterBoardType::None);

private:
    Json args() const override;
    Task<domain::RankingDetailsData> CallAPIAction(std::stop_token token) override;

    template <typename Answer>
    Task<domain::RankingDetailsData> FetchPage(std::stop_token token);
    Json Filter() const;
    int RowsBefore() const;

    domain::RankingWeekType _week;
    WeeklyRankingKind _kind;
    int _pageId;
    domain::CountriesRepositoryPtr _countriesRepository;
    std::optional<domain::Country> _country;
    domain::RankingFilterBoardType _boardType;
};

} // namespace kemu::requests
