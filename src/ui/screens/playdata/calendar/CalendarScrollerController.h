#pragma once

#include "domain/analysis/Activity.h"
#include "domain/analysis/IMonthlyActivityRepository.h"
#include "domain/rank/Stats.h"
#include "platform/Event.h"
#include "platform/Task.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/navigation/viewmodel/ViewModel.h"
#include "usecases/calendar/QueueMessageID.h"

#include <QPointF>
#include <QVariantList>

#include <functional>
#include <set>
#include <tuple>

namespace kemu::ui {

/// One month of the calendar list.
struct CalendarListItemData
{
    static constexpr int ItemHeight = 420;
    /// A month of six week rows.
    static constexpr int TallItemHeight = 480;

    domain::MonthlyActivity MonthlyActivity;
    /// `Ready` once the month holds what the server sent; `Failed` while its latest query failed and it has
    /// not loaded since.
    LoadState State = LoadState::Loading;

    bool IsDataLoaded() const { return State == LoadState::Ready; }
};

/// A month as its cell shows it.
struct CalendarRow
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER Title)
    Q_PROPERTY(int itemHeight MEMBER ItemHeight)
    Q_PROPERTY(int weekCount MEMBER WeekCount)
    Q_PROPERTY(kemu::ui::LoadStates::LoadState load MEMBER Load)
    /// Of each of the 42 cells, from Sunday of the first week.
    Q_PROPERTY(QVariantList days MEMBER Days)

public:
    QString Title;
    int ItemHeight = CalendarListItemData::ItemHeight;
    int WeekCount = 0;
    LoadState Load = LoadState::Loading;
    QVariantList Days;
};

/// The months of one calendar, oldest first, filled as their queries come back from the process's query
/// queue; a month is asked for when its cell appears. `Calendar` draws each row.
class CalendarScrollerController : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(kemu::ui::RowModelBase* rows READ Rows CONSTANT FINAL)
    /// The days of the week from Sunday, in the selected language.
    KEMU_PROPERTY(QStringList, weekDays, WeekDays)

public:
    /// How far the list is pulled past its top before letting go loads earlier months.
    static constexpr qreal PullToLoadNextThreshold = 30;
    static constexpr int DayCells = 42;

    using DayClicked = std::function<void(const domain::DailyActivity& day, QPointF position)>;

    /// The user pulled at the top.
    std::function<void()> OnNextPageLoaded;
    /// A day of a month was tapped, at a position in the list's parent.
    DayClicked OnClickDailyItem;

    /// Listens to the queue from now on, and lets it keep the months in this list's repository.
    void Start();

    void SetCalendarType(domain::CalendarType type) { _calendarType = type; }
    domain::CalendarType Type() const { return _calendarType; }
    void SetScale(domain::StatsType scale) { _scale = scale; }

    void ReplaceData(std::vector<CalendarListItemData> rows);
    void InsertToFirst(CalendarListItemData row);
    /// Redraws the list with the row `index` at the top.
    void Reload(int index);
    void MoveTo(int index) { emit moveTo(index); }
    void MoveToCurrentMonth() { MoveTo(CurrentMonthDataIndex()); }
    void ReloadAndMoveToCurrentMonth() { Reload(CurrentMonthDataIndex()); }
    /// The first row whose month is the current one; 1, with a warning, when there is none.
    int CurrentMonthDataIndex() const;
    /// Day 1 of the first row's month.
    DateTime DisplayedFirstDate() const;

    /// A cell shows row `index`: asks for the month unless it is there, and for today in the current month.
    Q_INVOKABLE void GetCellView(int index);
    /// The list comes into view again with the cells it had: each month among them whose query failed is
    /// asked for again, in the order of the cells.
    void AskAgainForFailedMonths() { emit failedMonthsAskedAgain(); }
    /// How far the content is pulled past its top while the user drags.
    Q_INVOKABLE void Dragged(qreal pulledBy);
    Q_INVOKABLE void DragEnded();
    Q_INVOKABLE void ClickDay(int row, int cell, QPointF position);

    RowModelBase* Rows() const { return _rows.get(); }
    const std::vector<CalendarListItemData>& Data() const { return _data; }

signals:
    void moveTo(int index);
    /// Each cell in the list whose month failed calls `GetCellView`.
    void failedMonthsAskedAgain();

private:
    using MonthKey = std::tuple<int, int, domain::CalendarType>;

    CalendarRow ToRow(const CalendarListItemData& data) const;
    void Replace(std::size_t index, CalendarListItemData data);
    Task<> QueueFetchMonthlyActivity(int year, int month, domain::CalendarType type);
    void QueueFetchTodaysActivity(domain::CalendarType type) const;
    void OnFetchMonthlyActivity(const usecases::IQueueMessageID& id, const domain::MonthlyActivity& month);
    void OnActionErrored(const usecases::IQueueMessageID& id, const std::exception_ptr& error);

    std::shared_ptr<RowModel<CalendarRow>> _rows = std::make_shared<RowModel<CalendarRow>>();
    std::vector<CalendarListItemData> _data;
    domain::CalendarType _calendarType = domain::CalendarType::ZeroOne;
    domain::StatsType _scale = domain::StatsType::Use80;
    std::shared_ptr<domain::IMonthlyActivityRepository> _repository;
    /// Months whose store is being looked at, so that two cells of one month ask once.
    std::set<MonthKey> _checking;
    bool _isPulled = false;
    Subscription _completed;
    Subscription _errored;
};

} // namespace kemu::ui
