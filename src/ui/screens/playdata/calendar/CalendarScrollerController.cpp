/*
 * Feeds a list of months with play activity. `_data` holds the months and their load state,
 * `_rows` the finished rows on show, and `Reload` carries the first over to the second. A row that
 * needs data goes through `GetCellView`, which looks in the repository first and otherwise puts a
 * request on the shared queue. Stored and fetched months both end in `OnFetchMonthlyActivity`,
 * which finds the row by message id and not by index, because rows may have moved in the meantime.
 * `Start` has to run before the first month is asked for.
 */
#include "ui/screens/playdata/calendar/CalendarScrollerController.h"

#include "application/Errors.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/logging/Log.h"
#include "platform/Checked.h"
#include "requests/playdata/ActivityRequests.h"
#include "storage/PpUserSessionRepository.h"
#include "storage/caches/InMemoryMonthlyActivityRepository.h"
#include "ui/components/display/DateTimeExtensions.h"
#include "ui/kit/theme/Palette.h"
#include "ui/screens/playdata/calendar/DayItem.h"
#include "usecases/calendar/CalendarQueryQueue.h"

#include <QScopeGuard>

#include <algorithm>
#include <ranges>

namespace kemu::ui {
namespace {

using domain::CalendarType;
using Palette::Entry;

// The year decides first: seen from March 2024, January 2025 is after this month and December 2023
// is not.
bool IsAfterThisMonth(int year, int month)
{
    const DateTime now = DateTime::Now();
    return year > now.Year() || (year == now.Year() && month > now.Month());
}

application::RequestPtr<domain::MonthlyActivity> MonthRequest(int year, int month, domain::CalendarType type)
{
    switch (type) {
    case CalendarType::ZeroOne:
        return std::make_shared<requests::GetZeroOneMonthlyActivity>(year, month);
    case CalendarType::Cricket:
        return std::make_shared<requests::GetCricketMonthlyActivity>(year, month);
    case CalendarType::Overall:
        break;
    }
    // Overall leaves the switch and ends here, as would a value outside the enumerators, so every
    // path returns a request.
    return std::make_shared<requests::GetOverallMonthlyRating>(year, month);
}

application::RequestPtr<domain::DailyActivity> TodayRequest(domain::CalendarType type)
{
    switch (type) {
    case CalendarType::ZeroOne:
        return std::make_shared<requests::GetTodaysZeroOneActivity>();
    case CalendarType::Cricket:
        return std::make_shared<requests::GetTodaysCricketActivity>();
    case CalendarType::Overall:
        break;
    }
    return std::make_shared<requests::GetTodaysOverallRating>();
}

QString TitleOf(const domain::MonthlyActivity& month)
{
    return DateTimeExtensions::ToSelectedLocaleYearMonthString(month.FirstDay());
}

} // namespace

// Gives the queue and this controller the same repository. Until this has run `_repository` is
// null, and `QueueFetchMonthlyActivity` returns without asking for anything.
void CalendarScrollerController::Start()
{
    auto& queue = usecases::CalendarQueryQueue::Instance();
    _repository = storage::InMemoryMonthlyActivityRepository::Create();
    queue.SetRepository(_repository);
    _completed = queue.OnQueryMonthlyActivityCompleted.Subscribe(
        Callback(this, &CalendarScrollerController::OnFetchMonthlyActivity));
    _errored = queue.OnActionErrored.Subscribe(Callback(this, &CalendarScrollerController::OnActionErrored));
}

void CalendarScrollerController::ReplaceData(std::vector<CalendarListItemData> rows)
{
    _data = std::move(rows);
    // Checks still under way belong to the former rows. Forgetting them lets the same month be
    // asked for again at once for the new ones.
    _checking.clear();
}

// Moves every later month up by one index in `_data` only. The rows on show follow at the next
// `Reload`.
void CalendarScrollerController::InsertToFirst(CalendarListItemData row)
{
    _data.insert(_data.begin(), std::move(row));
}

void CalendarScrollerController::Reload(int index)
{
    // Months added before those on show leave their cells as they are.
    const auto shown = static_cast<std::size_t>(_rows->rowCount());
    // The minimum keeps the unsigned subtraction from wrapping when there are fewer months than
    // rows: 12 shown and 15 held give 3 added, 12 shown and 5 held give 0.
    const std::size_t added = _data.size() - std::min(shown, _data.size());
    // The rows on show must match the rest of the months in number, order and title. Any
    // difference, or an empty list, leads to a full reset.
    const bool onlyAddedBefore =
        shown > 0 && added > 0 &&
        std::ranges::equal(_rows->Rows(), _data | std::views::drop(added), {}, &CalendarRow::Title,
                           [](const CalendarListItemData& data) { return TitleOf(data.MonthlyActivity); });
    const std::size_t count = onlyAddedBefore ? added : _data.size();
    std::vector<CalendarRow> rows;
    rows.reserve(count);
    for (std::size_t row = 0; row < count; ++row) {
        rows.push_back(ToRow(_data[row]));
    }
    if (onlyAddedBefore) {
        _rows->Insert(0, std::move(rows));
    } else {
        _rows->Reset(std::move(rows));
    }
    const QLocale culture = LocalizationSettings::SelectedLocale().Culture();
    QStringList weekDays;
    // Qt numbers the days from Monday as 1 to Sunday as 7, so this order starts the week on
    // Sunday.
    for (const int day : {7, 1, 2, 3, 4, 5, 6}) {
        weekDays.append(culture.standaloneDayName(day, QLocale::ShortFormat));
    }
    SetWeekDays(std::move(weekDays));
    // Comes last because the index counts in the new list, with the added months already in front.
    MoveTo(index);
}

// Searches `_data` and not the rows on show, so the index already counts months inserted since the
// last `Reload`.
int CalendarScrollerController::CurrentMonthDataIndex() const
{
    const auto current = std::ranges::find_if(
        _data, [](const CalendarListItemData& row) { return row.MonthlyActivity.CurrentMonth(); });
    if (current == _data.end()) {
        Log::w(u"Current month not found."_s);
        return 1;
    }
    return static_cast<int>(current - _data.begin());
}

DateTime CalendarScrollerController::DisplayedFirstDate() const
{
    // An empty list is passed on as a null pointer, since calling `front()` on an empty vector is
    // undefined.
    return Require(_data.empty() ? nullptr : &_data.front()).MonthlyActivity.FirstDay();
}

void CalendarScrollerController::GetCellView(int index)
{
    const CalendarListItemData& row = At(_data, index);
    const domain::MonthlyActivity& month = row.MonthlyActivity;
    // A month without data is fetched whole. Once loaded, only the current month is asked about
    // again, and just for today; other loaded months cause no request.
    if (!row.IsDataLoaded()) {
        Forget(QueueFetchMonthlyActivity(month.Year(), month.Month(), _calendarType));
    } else if (month.CurrentMonth()) {
        QueueFetchTodaysActivity(_calendarType);
    }
}

void CalendarScrollerController::Dragged(qreal pulledBy)
{
    // The flag stays set once the threshold is reached, even if the list is pushed back before the
    // drag ends.
    if (pulledBy >= PullToLoadNextThreshold) {
        _isPulled = true;
    }
}

void CalendarScrollerController::DragEnded()
{
    // The exchange clears the flag whether or not a handler is set, so one pull loads at most one
    // page and does not carry over to the next drag.
    if (std::exchange(_isPulled, false) && OnNextPageLoaded) {
        OnNextPageLoaded();
    }
}

void CalendarScrollerController::ClickDay(int row, int cell, QPointF position)
{
    const domain::MonthlyActivity& month = At(_data, row).MonthlyActivity;
    // Reverses the layout of `ToRow`: if the month starts at cell 3, cell 3 is day 1 and cell 10
    // is day 8.
    const int day = cell - month.FirstDayOfWeek() + 1;
    if (OnClickDailyItem) {
        OnClickDailyItem(month.FindDayActivity(day), position);
    }
}

CalendarRow CalendarScrollerController::ToRow(const CalendarListItemData& data) const
{
    const domain::MonthlyActivity& month = data.MonthlyActivity;
    CalendarRow row{.Title = TitleOf(month),
                    .ItemHeight = month.WeekCount() < 6 ? CalendarListItemData::ItemHeight
                                                        : CalendarListItemData::TallItemHeight,
                    .WeekCount = month.WeekCount(),
                    // A month yet to come is never asked for: it holds no games rather than loading.
                    .Load = IsAfterThisMonth(month.Year(), month.Month()) ? LoadState::Empty : data.State};
    // Cells outside the month get an empty item, so the row has `DayCells` entries whatever its
    // length. With a first cell of 3 and 30 days, cells 0 to 2 are blank, cell 3 is day 1 and cell
    // 32 is day 30.
    const int first = month.FirstDayOfWeek();
    for (int cell = 0; cell < DayCells; ++cell) {
        const int day = cell - first + 1;
        if (day < 1 || day > month.DayCount()) {
            row.Days.append(DayItem().ToMap());
            continue;
        }
        const domain::DailyActivity& activity = month.FindDayActivity(day);
        DayItem item;
        switch (_calendarType) {
        case CalendarType::ZeroOne:
            item = DayItem::Bind(activity, Palette::Color(Entry::ZeroOneColor), _scale);
            break;
        case CalendarType::Cricket:
            item = DayItem::Bind(activity, Palette::Color(Entry::CRColor), _scale);
            break;
        case CalendarType::Overall:
            item = DayItem::BindAsRating(activity, Palette::Color(Entry::TextColorGray),
                                         Palette::Color(Entry::CalenderOverAllColor),
                                         Palette::Color(Entry::BaseColor_Red02), _scale);
            break;
        }
        row.Days.append(item.ToMap());
    }
    return row;
}

void CalendarScrollerController::Replace(std::size_t index, CalendarListItemData data)
{
    // The month is stored first because `ToRow` reads it from there. A month that has no row on
    // show yet is only stored, and gets its row at the next `Reload`.
    _data[index] = std::move(data);
    if (std::cmp_less(index, _rows->rowCount())) {
        _rows->Replace(static_cast<int>(index), ToRow(_data[index]));
    }
}

// Takes its arguments by value, as it goes on after the caller has returned. It does not report a
// result: the month arrives in its row through `OnFetchMonthlyActivity`.
Task<> CalendarScrollerController::QueueFetchMonthlyActivity(int year, int month, domain::CalendarType type)
{
    if (IsAfterThisMonth(year, month) || !_repository) {
        co_return;
    }
    const MonthKey key{year, month, type};
    // The insert fails while an earlier call is still checking the same month and type, so
    // repeated calls for one row do not read the repository twice at a time.
    if (!_checking.insert(key).second) {
        co_return;
    }
    // Frees the key on each way out, an exception from the repository included; otherwise the
    // month could not be asked for again. Erasing a key that `ReplaceData` has already cleared
    // does nothing.
    const auto checked = qScopeGuard([this, key] { _checking.erase(key); });
    // The local copy keeps the repository alive across the waits and makes both calls go to the
    // same one, even if `Start` replaces the member in between.
    const std::shared_ptr<domain::IMonthlyActivityRepository> repository = _repository;
    if (co_await repository->HasDataAsync(year, month, type)) {
        const domain::MonthlyActivity stored = co_await repository->GetAsync(year, month, type);
        // The rows may have changed during the waits. Going by message id puts the month into the
        // row that now stands for it, or nowhere if there is none.
        OnFetchMonthlyActivity(usecases::CalendarQueryMessageID(year, month, type), stored);
        co_return;
    }
    auto& queue = usecases::CalendarQueryQueue::Instance();
    // The key in `_checking` is gone once this coroutine ends, while its request may still be
    // waiting in the queue, so the queue has to be asked too.
    if (queue.IsQueuedMessage(year, month, type)) {
        Log::d(u"Already queued request for %1-%2"_s.arg(year).arg(month));
        co_return;
    }
    queue.Enqueue(usecases::CalendarQueryAction(year, month, type, MonthRequest(year, month, type),
                                                storage::PpUserSessionRepository::Create()));
}

void CalendarScrollerController::QueueFetchTodaysActivity(domain::CalendarType type) const
{
    // Goes to the queue without looking in the repository, since a stored month may lack the games
    // played since it was fetched.
    usecases::CalendarQueryQueue::Instance().Enqueue(usecases::TodaysActivityQueryAction(
        type, TodayRequest(type), storage::PpUserSessionRepository::Create()));
}

void CalendarScrollerController::OnFetchMonthlyActivity(const usecases::IQueueMessageID& id,
                                                        const domain::MonthlyActivity& month)
{
    // Built with the type on show, so today's result for another calendar type is not taken for
    // this one.
    const usecases::TodaysActivityQueryMessageID today(_calendarType);
    for (std::size_t index = 0; index < _data.size(); ++index) {
        const domain::MonthlyActivity& shown = _data[index].MonthlyActivity;
        if (id == usecases::CalendarQueryMessageID(shown.Year(), shown.Month(), _calendarType)) {
            // A month that already has its data is kept, and the search ends there.
            if (_data[index].IsDataLoaded()) {
                return;
            }
            Replace(index, {.MonthlyActivity = month, .State = LoadState::Ready});
        } else if (id == today && shown.CurrentMonth()) {
            // Today's result comes as a whole month and replaces the current one even when that is
            // loaded, which is how new games reach the calendar.
            Replace(index, {.MonthlyActivity = month, .State = LoadState::Ready});
        }
    }
}

void CalendarScrollerController::OnActionErrored(const usecases::IQueueMessageID& id,
                                                 const std::exception_ptr& /*error*/)
{
    for (std::size_t index = 0; index < _data.size(); ++index) {
        CalendarListItemData& row = _data[index];
        const domain::MonthlyActivity& shown = row.MonthlyActivity;
        // Only a row still without data turns to failed; a loaded month keeps its days on show
        // when a later request goes wrong.
        if (!row.IsDataLoaded() &&
            id == usecases::CalendarQueryMessageID(shown.Year(), shown.Month(), _calendarType)) {
            // `shown` refers into the very entry that is overwritten. The new item copies the
            // month before `Replace` assigns it, so the title and days survive the change of
            // state.
            Replace(index, {.MonthlyActivity = shown, .State = LoadState::Failed});
        }
    }
}

} // namespace kemu::ui
