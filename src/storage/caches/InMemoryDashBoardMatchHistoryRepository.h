#pragma once

#include "domain/match/IMatchesHistoryPortalRepository.h"

#include <memory>

namespace kemu::storage {

/// The current player's match-history days. Every instance shares them, they go when that player
/// does, and every task is done when it is returned.
class InMemoryDashBoardMatchHistoryRepository final : public domain::IMatchesHistoryPortalRepository
{
public:
    static std::shared_ptr<domain::IMatchesHistoryPortalRepository> Create();

    /// One entry a day, the newest first: a day already held is replaced where it stands.
    Task<> SaveAsync(domain::HistoryGameType type, domain::MatchesHistoryPortalData day) override;
    /// The days held now: ask again after saving one.
    Task<std::vector<domain::MatchesHistoryPortalData>> GetAsync(domain::HistoryGameType type) override;
    Task<bool> HasDataAsync(domain::HistoryGameType type) override;
    Task<> Clear() override;

    Task<> SavePreviousAsync(domain::HistoryGameType type, std::optional<DateTime> previous) override;
    /// Hands each saved date out once.
    std::optional<DateTime> GetPreviousAsync(domain::HistoryGameType type) override;
    /// True also when what was saved is no date.
    Task<bool> HasPreviousDataAsync(domain::HistoryGameType type) override;
};

} // namespace kemu::storage
