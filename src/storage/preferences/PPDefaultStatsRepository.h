#pragma once

#include "domain/player/IDefaultPlayerStatsConditionRepository.h"
#include "platform/Text.h"

namespace kemu::storage {

/// Each player's stats scale, in the settings store. It outlasts a sign-out.
class PPDefaultStatsRepository final : public domain::IDefaultPlayerStatsConditionRepository
{
public:
    static constexpr auto PPKEY = "DefaulsStatsPerPlayers"_L1;

    Task<> SaveAsync(int playerId, domain::StatsType scale) override;
    void Save(int playerId, domain::StatsType scale) override;
    Task<domain::StatsType> GetAsync(int playerId) override;
    domain::StatsType Get(int playerId) override;
    Task<> RemoveAllAsync() override;
    void RemoveAll() override;
};

} // namespace kemu::storage
