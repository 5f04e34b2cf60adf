#pragma once

#include "domain/analysis/IMonthlyActivityRepository.h"

#include <memory>

namespace kemu::storage {

/// Every instance shares the same months, kept apart by player until the process ends. An operation
/// is for the player who is current when it is called, and touches the months after a fixed wait.
class InMemoryMonthlyActivityRepository final : public domain::IMonthlyActivityRepository
{
public:
    static std::shared_ptr<domain::IMonthlyActivityRepository> Create();

    Task<> SaveAsync(int year, int month, domain::CalendarType type,
                     domain::MonthlyActivity activity) override;
    /// Fails with `NoDataFound` for a month that is not held.
    Task<domain::MonthlyActivity> GetAsync(int year, int month, domain::CalendarType type) override;
    Task<bool> HasDataAsync(int year, int month, domain::CalendarType type) override;
};

} // namespace kemu::storage
