#pragma once

#include "domain/social/IRankingRepository.h"
#include "platform/Text.h"

#include <memory>

namespace kemu::storage {

/// Every instance shares the same pages and filters, and every task is done when it is returned.
/// Pages hold the current player's own row, so they go when that player does; filters stay.
class InMemoryRankingRepository final : public domain::IRankingRepository
{
public:
    static constexpr auto RankingFilterKey = "RankingFilter"_L1;

    static std::shared_ptr<domain::IRankingRepository> Create();

    /// Also makes the page's filter that of its ranking, without storing it.
    Task<> SaveAsync(domain::RankingWeekType week, domain::RankingType type, QString country,
                     domain::RankingFilterBoardType board, int page,
                     domain::RankingDetailsData data) override;
    /// Fails with `NoDataFound` for a page that is not held.
    Task<domain::RankingDetailsData> GetAsync(domain::RankingWeekType week, domain::RankingType type,
                                              QString country, domain::RankingFilterBoardType board,
                                              int page) override;
    Task<bool> HasDataAsync(domain::RankingWeekType week, domain::RankingType type, QString country,
                            domain::RankingFilterBoardType board, int page) override;
    Task<> Clear() override;
    Task<> ClearItem(domain::RankingWeekType week, domain::RankingType type, QString country,
                     domain::RankingFilterBoardType board) override;

    /// Fails with `InvalidJson`, and changes nothing, when the stored text is damaged.
    Task<> LoadFilterList() override;
    /// All countries and both boards, until another filter is chosen.
    domain::RankingFilter GetFilter(domain::RankingWeekType week, domain::RankingType type) override;
    Task<> SaveFilter(domain::RankingWeekType week, domain::RankingType type, QString country,
                      domain::RankingFilterBoardType board) override;
};

} // namespace kemu::storage
