#pragma once

#include "domain/social/IRankingRepository.h"

#include <vector>

namespace kemu::storage {

/// The filter of each ranking, in the order first recorded. Its stored form is
/// `{"CurrentWeek,BullCount":{"1":{"Item1":"JP","Item2":1}}}`, with the board's number twice.
class RankingFilterTable
{
public:
    /// Skips members that name no ranking. Throws `InvalidJson` for any other departure from the form.
    static RankingFilterTable Parse(const QString& text);
    QString ToText() const;

    domain::RankingFilter Get(domain::RankingWeekType week, domain::RankingType type) const;
    void Set(domain::RankingWeekType week, domain::RankingType type, domain::RankingFilter filter);

private:
    struct Entry
    {
        QString Ranking;
        domain::RankingFilter Filter;
    };

    void Set(QString ranking, domain::RankingFilter filter);

    std::vector<Entry> _entries;
};

} // namespace kemu::storage
