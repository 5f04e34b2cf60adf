#pragma once

#include "domain/social/Ranking.h"
#include "platform/Task.h"

#include <QString>

namespace kemu::domain {

/// The filter chosen for one ranking.
struct RankingFilter
{
    /// A two-letter code.
    QString Country;
    /// The number of a `RankingFilterBoardType`, as it is stored.
    int BoardType = 0;

    bool operator==(const RankingFilter&) const = default;
};

/// The ranking pages loaded so far, and the chosen filters. Countries are two-letter codes.
class IRankingRepository
{
public:
    virtual ~IRankingRepository() = default;

    virtual Task<> SaveAsync(RankingWeekType week, RankingType type, QString country,
                             RankingFilterBoardType board, int page, RankingDetailsData data) = 0;
    virtual Task<RankingDetailsData> GetAsync(RankingWeekType week, RankingType type, QString country,
                                              RankingFilterBoardType board, int page) = 0;
    virtual Task<bool> HasDataAsync(RankingWeekType week, RankingType type, QString country,
                                    RankingFilterBoardType board, int page) = 0;
    /// Forgets every page.
    virtual Task<> Clear() = 0;
    /// Forgets the pages of one filter.
    virtual Task<> ClearItem(RankingWeekType week, RankingType type, QString country,
                             RankingFilterBoardType board) = 0;

    /// Loads the stored filters.
    virtual Task<> LoadFilterList() = 0;
    virtual RankingFilter GetFilter(RankingWeekType week, RankingType type) = 0;
    virtual Task<> SaveFilter(RankingWeekType week, RankingType type, QString country,
                              RankingFilterBoardType board) = 0;
};

} // namespace kemu::domain
