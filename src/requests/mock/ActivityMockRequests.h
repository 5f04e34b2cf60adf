/*
 * Mock requests for daily activity, monthly activity and the two portals. The calendar type is a
 * template argument, so one class serves all three types, while the drawing itself sits in
 * ordinary functions that take the type as a value. The base class waits and then calls the
 * private Draw of the request.
 */
#pragma once

#include "domain/analysis/Activity.h"
#include "domain/analysis/CricketAnalysis.h"
#include "domain/analysis/ZeroOneAnalysis.h"
#include "requests/mock/MockRequest.h"

namespace kemu::requests {

namespace detail {
domain::DailyActivity DrawDay(domain::CalendarType type, const DateTime& date);
domain::MonthlyActivity DrawMonth(domain::CalendarType type, const DateTime& startDate);
} // namespace detail

template <domain::CalendarType Type>
class TodaysActivityMockRequest final : public MockRequest<domain::DailyActivity>
{
private:
    // The clock is read at each execution, so a request that is kept and run again carries the new
    // time.
    domain::DailyActivity Draw() const override { return detail::DrawDay(Type, DateTime::Now()); }
};

using GetTodaysZeroOneActivityMockRequest = TodaysActivityMockRequest<domain::CalendarType::ZeroOne>;
using GetTodaysCricketActivityMockRequest = TodaysActivityMockRequest<domain::CalendarType::Cricket>;
using GetTodaysOverallRatingMockRequest = TodaysActivityMockRequest<domain::CalendarType::Overall>;

// The month is fixed on construction, but its figures are drawn anew each time the request runs.
template <domain::CalendarType Type>
class MonthlyActivityMockRequest final : public MockRequest<domain::MonthlyActivity>
{
public:
    /// Throws `ArgumentOutOfRange` for a month that does not exist.
    MonthlyActivityMockRequest(int year, int month) : _startDate(year, month, 1) {}

private:
    domain::MonthlyActivity Draw() const override { return detail::DrawMonth(Type, _startDate); }

    // Held as the first day of the month, from which DrawMonth counts its days.
    DateTime _startDate;
};

using GetZeroOneMonthlyActivityMockRequest = MonthlyActivityMockRequest<domain::CalendarType::ZeroOne>;
using GetCricketMonthlyActivityMockRequest = MonthlyActivityMockRequest<domain::CalendarType::Cricket>;
using GetOverAllCalendarMockRequest = MonthlyActivityMockRequest<domain::CalendarType::Overall>;

class GetZeroOnePortalMockRequest final : public MockRequest<domain::ZeroOnePortal>
{
private:
    domain::ZeroOnePortal Draw() const override;
};

class GetCricketPortalMockRequest final : public MockRequest<domain::CricketPortal>
{
private:
    domain::CricketPortal Draw() const override;
};

} // namespace kemu::requests
