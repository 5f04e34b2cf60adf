#pragma once

#include "domain/analysis/Activity.h"
#include "ui/navigation/PanelParam.h"

namespace kemu::ui {

/// Which of the player's calendars the calendar screen shows.
struct PanelCalendarParam : IPanelParam
{
    static constexpr auto PanelName = "PanelCalendar"_L1;

    domain::CalendarType CalendarType = domain::CalendarType::ZeroOne;
};

} // namespace kemu::ui
