#pragma once

#include "domain/analysis/ZeroOneAnalysisSettings.h"
#include "platform/Task.h"

namespace kemu::domain {

/// The 01 analysis filter of each player; the default one for a player who has none stored.
class IZeroOneAnalysisSettingsRepository
{
public:
    virtual ~IZeroOneAnalysisSettingsRepository() = default;

    virtual Task<ZeroOneAnalysisSettings> GetAsync(int playerId) = 0;
    virtual ZeroOneAnalysisSettings Get(int playerId) = 0;
    virtual Task<> SaveAsync(int playerId, ZeroOneAnalysisSettings settings) = 0;
    virtual void Save(int playerId, ZeroOneAnalysisSettings settings) = 0;
    virtual Task<> RemoveAllAsync() = 0;
    virtual void RemoveAll() = 0;
};

} // namespace kemu::domain
