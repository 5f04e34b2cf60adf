#pragma once

#include "domain/game/GameCode.h"
#include "platform/Text.h"

namespace kemu::storage {

/// The bull option last chosen for the CountUp analysis.
class InMemoryCountUpRepository
{
public:
    static constexpr auto CountUpDataKey = "CountUpData"_L1;

    InMemoryCountUpRepository() { LoadData(); }

    static InMemoryCountUpRepository& Instance();

    domain::GameOption CurrentBullOption() const { return _saveData.currentBullOption; }
    /// In memory alone, until `SaveData`.
    void SetCurrentBullOption(domain::GameOption option) { _saveData.currentBullOption = option; }

    /// Never fails: whatever cannot be read gives the fat bull.
    void LoadData();
    void SaveData() const;

private:
    struct SaveDataStruct
    {
        domain::GameOption currentBullOption = domain::GameOption::FatBull;
    };

    SaveDataStruct _saveData;
};

} // namespace kemu::storage
