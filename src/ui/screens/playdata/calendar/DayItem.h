#pragma once

#include "domain/analysis/Activity.h"
#include "domain/rank/Stats.h"

#include <QColor>
#include <QVariantMap>

namespace kemu::ui {

/// What one day cell of a calendar shows.
struct DayItem
{
    /// 0 for a cell outside the month, which is hidden.
    int Day = 0;
    /// The overall calendar's rating of the day; empty without games.
    QString Value;
    QColor ValueColor;
    /// More games at or above the previous day's figure than below it, a tie included.
    bool Check = false;
    /// More games below it.
    bool Cross = false;
    QColor CheckColor;
    bool Today = false;

    /// A day of the 01 or Cricket calendar, marked in `color`.
    static DayItem Bind(const domain::DailyActivity& day, QColor color, domain::StatsType scale);
    /// A day of the overall calendar, its rating tinted by how it compares with the previous day's.
    static DayItem BindAsRating(const domain::DailyActivity& day, QColor identical, QColor up, QColor down,
                                domain::StatsType scale);
    /// A day number without marks.
    static DayItem Bind(const DateTime& date);

    static int UpCount(const domain::DailyActivity& day, domain::StatsType scale);
    static int DownCount(const domain::DailyActivity& day, domain::StatsType scale);
    static float Borderline(const domain::DailyActivity& day, domain::StatsType scale);

    QVariantMap ToMap() const;
};

} // namespace kemu::ui
