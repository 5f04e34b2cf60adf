#pragma once

#include "domain/match/MatchSummaries.h"
#include "platform/Task.h"

#include <optional>
#include <vector>

namespace kemu::domain {

/// The day summaries loaded so far, and the day to ask for next, for each kind of game.
class IMatchesHistoryPortalRepository
{
public:
    virtual ~IMatchesHistoryPortalRepository() = default;

    virtual Task<> SaveAsync(HistoryGameType type, MatchesHistoryPortalData day) = 0;
    virtual Task<std::vector<MatchesHistoryPortalData>> GetAsync(HistoryGameType type) = 0;
    virtual Task<bool> HasDataAsync(HistoryGameType type) = 0;
    virtual Task<> Clear() = 0;

    virtual Task<> SavePreviousAsync(HistoryGameType type, std::optional<DateTime> previous) = 0;
    /// Answers at once, whatever its name says.
    virtual std::optional<DateTime> GetPreviousAsync(HistoryGameType type) = 0;
    virtual Task<bool> HasPreviousDataAsync(HistoryGameType type) = 0;
};

} // namespace kemu::domain
