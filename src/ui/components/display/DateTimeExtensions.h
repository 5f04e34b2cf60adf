#pragma once

#include "platform/DateTime.h"

/// Dates and spans in the selected language. A date is shown as it reads, in no other zone.
namespace kemu::ui::DateTimeExtensions {

/// "03月07日" in Japanese; else "03/07", with the date separator of the device's culture.
QString ToSelectedLocaleShortDateString(const DateTime& date);
/// "2024年" in Japanese; else "2024".
QString ToSelectedLocaleShortYearString(const DateTime& date);
/// The month and year as a calendar's title reads them: "May 2026", "2026年5月", "mayo de 2026".
QString ToSelectedLocaleYearMonthString(const DateTime& date);
/// "3 years 1 month"; the months are left out when there are none.
QString ToExperienceYearAndMonthText(int year, int month);

} // namespace kemu::ui::DateTimeExtensions
