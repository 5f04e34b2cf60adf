/*
 * Covers the play calendar from a single day up to the scrolling list of months, without opening a
 * window. Day items are bound from a day's games and the previous day's figure, which decide the
 * mark or the tint. The list controller takes months, derives a load state for their rows and
 * turns a pull at the top into a request for more.
 */
#include "support/ui/QmlWindow.h"
#include "ui/screens/playdata/calendar/CalendarScrollerController.h"
#include "ui/screens/playdata/calendar/DayItem.h"
#include "ui/screens/playdata/calendar/PanelCalendar.h"

namespace kemu::test {
namespace {

using domain::DailyActivity;
using ui::DayItem;

const QColor Mark(Qt::red);
const QColor Identical(Qt::gray);
const QColor Up(Qt::green);
const QColor Down(Qt::blue);

// Fills only the figures of the 80 scale, always for the 14th, so a bind for the 100 scale finds
// no games.
DailyActivity Day(float previous, std::vector<float> games)
{
    return {
        .Date = DateTime(2026, 5, 14), .PreviousDayStatsOf80 = previous, .DayStatsOf80 = std::move(games)};
}

TEST(DayItem, MarksADayByMostGamesAgainstThePreviousDay)
{
    struct Case
    {
        std::vector<float> Games;
        bool Check, Cross;
    };
    // Against 50, the first case has 50, 51 and 52 on the upper side and three games below: a tie
    // counts as up and an even split still earns the check. A day without games gets neither mark.
    for (const auto& [games, check, cross] :
         {Case{{50, 51, 52, 40, 41, 42}, true, false}, Case{{40, 41}, false, true}, Case{{50}, true, false},
          Case{{}, false, false}}) {
        const DayItem item = DayItem::Bind(Day(50, games), Mark, domain::StatsType::Use80);
        EXPECT_EQ(item.Check, check) << games.size();
        EXPECT_EQ(item.Cross, cross) << games.size();
        EXPECT_EQ(item.Day, 14);
    }
    EXPECT_FALSE(DayItem::Bind(Day(50, {40}), Mark, domain::StatsType::Use100).Cross)
        << "The 100 scale's games.";
}

TEST(DayItem, AnOverallDayIsTintedByItsRatingAgainstThePreviousDay)
{
    const auto rating = [](float previous, std::vector<float> games) {
        return DayItem::BindAsRating(Day(previous, std::move(games)), Identical, Up, Down,
                                     domain::StatsType::Use80);
    };
    EXPECT_EQ(rating(44, {45.5F}).Value, u"45.50"_s);
    EXPECT_EQ(rating(44, {45.5F}).ValueColor, Up);
    EXPECT_EQ(rating(46, {45.5F}).ValueColor, Down);
    // The tint for an identical rating needs equality; 44 and 46 as the previous day give up and
    // down for the same 45.5.
    EXPECT_EQ(rating(45.5F, {45.5F}).ValueColor, Identical);
    EXPECT_EQ(rating(44, {}).Value, QString());
    EXPECT_FALSE(rating(44, {45.5F}).Check);
}

TEST(PanelCalendar, ADayDetailLiesBesideItsDayOnTheSideWithRoom)
{
    // 10 May 2026 is a Sunday.
    for (const auto [day, x] : std::vector<std::pair<int, qreal>>{{10, 305}, {13, 305}, {14, 95}, {16, 95}}) {
        EXPECT_EQ(ui::PanelCalendar::DetailPosition(DateTime(2026, 5, day), {200, 40}), QPointF(x, 40))
            << day;
    }
}

TEST(CalendarScrollerController, AListWithoutTheCurrentMonthScrollsToItsSecondRow)
{
    const auto list = ui::MakeViewModel<ui::CalendarScrollerController>();
    list->ReplaceData({{.MonthlyActivity = domain::MonthlyActivity(2001, 1)},
                       {.MonthlyActivity = domain::MonthlyActivity(2001, 2)}});
    EXPECT_EQ(list->CurrentMonthDataIndex(), 1);
    const DateTime today = DateTime::Today();
    // Once the current month is in the list its own index is given, here 0, instead of the
    // fallback to 1.
    list->InsertToFirst({.MonthlyActivity = domain::MonthlyActivity(today.Year(), today.Month())});
    EXPECT_EQ(list->CurrentMonthDataIndex(), 0);
    EXPECT_EQ(list->DisplayedFirstDate(), DateTime(today.Year(), today.Month(), 1));
}

TEST(CalendarScrollerController, AMonthLoadsUntilItsDaysComeButAMonthYetToComeNeverDoes)
{
    const auto list = ui::MakeViewModel<ui::CalendarScrollerController>();
    // Goes back to the first of the month: on the 14th it adds 1 - 14 = -13 days. Starting from
    // day 1 keeps AddMonths away from days that a shorter month lacks.
    const DateTime thisMonth = DateTime::Today().AddDays(1 - DateTime::Today().Day());
    std::vector<ui::CalendarListItemData> months;
    for (const int month : {-1, 0, 1, 3}) {
        const DateTime first = thisMonth.AddMonths(month);
        months.push_back({.MonthlyActivity = domain::MonthlyActivity(first.Year(), first.Month())});
    }
    months[0].State = ui::LoadState::Failed;
    list->ReplaceData(std::move(months));
    // Only the row of this month is reloaded, so last month keeps the failure set above.
    list->Reload(1);
    const auto& rows = static_cast<const ui::RowModel<ui::CalendarRow>*>(list->Rows())->Rows();
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0].Load, ui::LoadState::Failed);
    EXPECT_EQ(rows[1].Load, ui::LoadState::Loading) << "This month is asked for.";
    EXPECT_EQ(rows[2].Load, ui::LoadState::Empty) << "Next month holds no games yet.";
    EXPECT_EQ(rows[3].Load, ui::LoadState::Empty);
}

TEST(CalendarScrollerController, APullPastTheThresholdAtTheTopAsksForMoreOnceLetGo)
{
    const auto list = ui::MakeViewModel<ui::CalendarScrollerController>();
    int pulls = 0;
    list->OnNextPageLoaded = [&] { ++pulls; };
    list->Dragged(29);
    list->DragEnded();
    EXPECT_EQ(pulls, 0);
    list->Dragged(30);
    // 29 is too little and 30 is enough. Moving back to 10 before letting go does not withdraw the
    // pull.
    list->Dragged(10);
    EXPECT_EQ(pulls, 0) << "Only when let go.";
    list->DragEnded();
    // The first release uses up the pull, so a second one without a new drag asks for nothing.
    list->DragEnded();
    EXPECT_EQ(pulls, 1);
}

} // namespace
} // namespace kemu::test
