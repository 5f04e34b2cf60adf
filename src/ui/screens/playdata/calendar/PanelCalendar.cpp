/*
 * Runs the calendar screen: it decides when the list of months must be rebuilt, extends it into
 * the past, and fills the detail of a tapped day. OnCreated connects the list's callbacks before
 * starting it, OnOpen compares calendar type, player and scale with those last shown, and OnShown
 * then scrolls to the current month. Months are added empty; their contents arrive through the
 * list controller.
 */
#include "ui/screens/playdata/calendar/PanelCalendar.h"

#include "application/ApplicationMemoryCache.h"
#include "platform/Numbers.h"
#include "storage/preferences/PPDefaultStatsRepository.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/navigation/PanelManager.h"
#include "ui/screens/playdata/calendar/DayItem.h"

namespace kemu::ui {
namespace {

constexpr int MonthsBefore = 12;
constexpr int MonthsAfter = 3;

CalendarListItemData EmptyMonth(const DateTime& date)
{
    return {.MonthlyActivity = domain::MonthlyActivity(date.Year(), date.Month())};
}

} // namespace

QPointF PanelCalendar::DetailPosition(const DateTime& day, QPointF cell)
{
    // Sunday to Wednesday to the right, Thursday to Saturday to the left.
    const bool lateInWeek = day.DayOfWeek() >= 4;
    // With Sunday as 0, a Wednesday (3) puts the detail 105 to the right of its cell and a
    // Thursday (4) 105 to the left.
    return {cell.x() + (lateInWeek ? -DetailOffset : DetailOffset), cell.y()};
}

void PanelCalendar::Back() const
{
    Forget(Panels().CloseAsync(Name(), SlideDownAnimationName));
}

void PanelCalendar::OnCreated()
{
    _list->OnNextPageLoaded = Callback(this, &PanelCalendar::OnLoadLast12Months);
    _list->OnClickDailyItem = Callback(this, &PanelCalendar::DayClick);
    _list->Start();
}

void PanelCalendar::OnOpen(const PanelParam& param)
{
    const auto type = RequireParam<Param>(param).CalendarType;
    const domain::PlayerPtr player = application::ApplicationMemoryCache::CurrentPlayer();
    storage::PPDefaultStatsRepository repository;
    const domain::StatsType scale = player->GetDefaultStats(repository);
    // Another player's months, or another scale's, are never kept.
    if (!_isOpened || type != _calendarType || _playerId != player->ID || scale != _scale) {
        // Lowered until the new rows are in place; InitializeCalendar raises it again as its last
        // step, and OnShown leaves the list alone while it is down.
        _isOpened = false;
        _calendarType = type;
        _playerId = player->ID;
        _scale = scale;
        InitializeCalendar();
    }
    // The panel keeps its state between openings, so a detail left open last time is closed even
    // when the months are kept.
    HideDetail();
}

void PanelCalendar::OnShown()
{
    if (_isOpened) {
        _list->MoveToCurrentMonth();
        // The cells that the list kept while it was closed are not given again.
        _list->AskAgainForFailedMonths();
    }
}

void PanelCalendar::InitializeCalendar()
{
    _list->SetCalendarType(_calendarType);
    _list->SetScale(_scale);
    // Goes back to day 1, on the 17th by adding -16 days, so that stepping by months never starts
    // from a day that a shorter month lacks.
    const DateTime thisMonth = DateTime::Today().AddDays(1 - DateTime::Today().Day());
    std::vector<CalendarListItemData> rows;
    for (int month = -MonthsBefore; month <= MonthsAfter; ++month) {
        rows.push_back(EmptyMonth(thisMonth.AddMonths(month)));
    }
    _list->ReplaceData(std::move(rows));
    // The rows run from 12 months back to 3 ahead, 16 in all, which puts the current month at
    // index 12.
    _list->Reload(MonthsBefore);
    _isOpened = true;
}

void PanelCalendar::OnLoadLast12Months()
{
    // Read once before the loop, since each insertion changes which month is first.
    const DateTime first = _list->DisplayedFirstDate();
    for (int month = 1; month <= MonthsBefore; ++month) {
        // Going backwards keeps the list in order: with March first, February goes in front of it,
        // then January in front of that.
        _list->InsertToFirst(EmptyMonth(first.AddMonths(-month)));
    }
    // Twelve new rows push the formerly first month to index 12, so the user stays at the month
    // they pulled from.
    _list->Reload(MonthsBefore);
}

void PanelCalendar::DayClick(const domain::DailyActivity& day, QPointF position)
{
    // Overall days already show their rating in the cell and have no detail.
    if (_calendarType == domain::CalendarType::Overall) {
        return;
    }
    SetDetailPosition(DetailPosition(day.Date, position));
    SetDetailDay(QString::number(day.Date.Day()));
    SetDetailBorderline(FormatFixed(DayItem::Borderline(day, _scale), 2));
    SetDetailUpCount(QString::number(DayItem::UpCount(day, _scale)));
    SetDetailDownCount(QString::number(DayItem::DownCount(day, _scale)));
    SetDetailShown(true);
}

} // namespace kemu::ui
