#pragma once

#include "domain/analysis/Activity.h"
#include "platform/Task.h"

namespace kemu::domain {

/// The calendar months loaded so far. Months are values: save one again after changing it.
class IMonthlyActivityRepository
{
public:
    virtual ~IMonthlyActivityRepository() = default;

    virtual Task<> SaveAsync(int year, int month, CalendarType type, MonthlyActivity activity) = 0;
    virtual Task<MonthlyActivity> GetAsync(int year, int month, CalendarType type) = 0;
    virtual Task<bool> HasDataAsync(int year, int month, CalendarType type) = 0;
};

} // namespace kemu::domain
