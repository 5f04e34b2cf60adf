/*
 * Turns a day's activity into what its calendar cell shows, on the player's stats scale. The scale
 * picks between paired 100 and 80 figures, and the two Bind overloads and BindAsRating fill only
 * the fields their kind of cell needs, leaving the rest at their defaults. ToMap then flattens the
 * item into the string keys that MonthGrid looks up while painting, so a key renamed here must be
 * renamed there too.
 */
#include "ui/screens/playdata/calendar/DayItem.h"

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "ui/screens/playdata/StatsScale.h"

#include <cmath>
#include <limits>

namespace kemu::ui {
namespace {

bool IsToday(const DateTime& date)
{
    return date.Date() == DateTime::Today();
}

} // namespace

int DayItem::UpCount(const domain::DailyActivity& day, domain::StatsType scale)
{
    return Uses100(scale) ? day.CountOfHigherThanPreviousDayStats100()
                          : day.CountOfHigherThanPreviousDayStats80();
}

int DayItem::DownCount(const domain::DailyActivity& day, domain::StatsType scale)
{
    return Uses100(scale) ? day.CountOfLowerThanPreviousDayStats100()
                          : day.CountOfLowerThanPreviousDayStats80();
}

float DayItem::Borderline(const domain::DailyActivity& day, domain::StatsType scale)
{
    return Uses100(scale) ? day.PreviousDayStatsOf100 : day.PreviousDayStatsOf80;
}

DayItem DayItem::Bind(const domain::DailyActivity& day, QColor color, domain::StatsType scale)
{
    const int up = UpCount(day, scale);
    const int down = DownCount(day, scale);
    // With no games both counts are 0 and neither mark is set. Counts of 3 up and 3 down give the
    // check, 2 up and 3 down the cross; the two are never set together.
    return {.Day = day.Date.Day(),
            .Check = up > 0 && up >= down,
            .Cross = up < down,
            .CheckColor = color,
            .Today = IsToday(day.Date)};
}

DayItem DayItem::BindAsRating(const domain::DailyActivity& day, QColor identical, QColor up, QColor down,
                              domain::StatsType scale)
{
    const float previous = Borderline(day, scale);
    const float average = Uses100(scale) ? day.AverageStatsOf100() : day.AverageStatsOf80();
    // Nothing but a difference of exactly zero is below the smallest positive float, so averages
    // that merely print alike still get the up or down colour.
    const bool same = std::abs(average - previous) < std::numeric_limits<float>::denorm_min();
    return {.Day = day.Date.Day(),
            .Value = average > 0 ? FormatFixed(average, 2) : QString(),
            .ValueColor = same                 ? identical
                          : average > previous ? up
                                               : down,
            .Today = IsToday(day.Date)};
}

DayItem DayItem::Bind(const DateTime& date)
{
    return {.Day = date.Day(), .Today = IsToday(date)};
}

QVariantMap DayItem::ToMap() const
{
    return {{u"day"_s, Day},     {u"value"_s, Value}, {u"valueColor"_s, ValueColor},
            {u"check"_s, Check}, {u"cross"_s, Cross}, {u"checkColor"_s, CheckColor},
            {u"today"_s, Today}};
}

} // namespace kemu::ui
