#pragma once

#include "domain/rank/Rank.h"
#include "platform/Task.h"

namespace kemu::domain {

/// The stats scale chosen for each player.
class IDefaultPlayerStatsConditionRepository
{
public:
    virtual ~IDefaultPlayerStatsConditionRepository() = default;

    virtual Task<> SaveAsync(int playerId, StatsType scale) = 0;
    virtual void Save(int playerId, StatsType scale) = 0;
    virtual Task<StatsType> GetAsync(int playerId) = 0;
    /// Throws `NoCachedDefaultStats` when nothing is stored for the player.
    virtual StatsType Get(int playerId) = 0;
    virtual Task<> RemoveAllAsync() = 0;
    virtual void RemoveAll() = 0;
};

} // namespace kemu::domain
