/*
 * Offers reading, saving and removing of the players' filters, each as a coroutine and as a plain
 * method.
 */
#pragma once

#include "domain/analysis/IZeroOneAnalysisSettingsRepository.h"
#include "platform/Text.h"

namespace kemu::storage {

/// Each player's 01 analysis filter, in the settings store. It outlasts a sign-out.
class PPZeroOneAnalysisSettingsRepository final : public domain::IZeroOneAnalysisSettingsRepository
{
public:
    // Settings already saved lie under this key; under another one they would not be found.
    static constexpr auto PPKEY = "ZeroOneAnalysisSettings"_L1;

    Task<domain::ZeroOneAnalysisSettings> GetAsync(int playerId) override;
    // Gives the defaults for a player without an entry.
    domain::ZeroOneAnalysisSettings Get(int playerId) override;
    Task<> SaveAsync(int playerId, domain::ZeroOneAnalysisSettings settings) override;
    void Save(int playerId, domain::ZeroOneAnalysisSettings settings) override;
    Task<> RemoveAllAsync() override;
    void RemoveAll() override;
};

} // namespace kemu::storage
