/*
 * Walks the play data calendars the way a user does, by taps, drags and swipes, while the sandbox
 * fails, holds or releases the answers to their month requests. The fixture finds a month by its
 * written title and judges it by the days its grid exposes. Answers come asynchronously, so the
 * tests wait for a mark, a rating or a notice before they judge the days. Faults and holds are put
 * in place before the calendar opens, since opening it sends the requests. Expected months and
 * days are worked out from today's date.
 */
#include "application/ApplicationMemoryCache.h"
#include "support/app/Journey.h"
#include "support/ui/ItemQuery.h"
#include "ui/components/display/DateTimeExtensions.h"
#include "ui/kit/theme/Palette.h"

namespace kemu::test {
namespace {

constexpr int Rookie = 3;

class Calendar : public Journey
{
protected:
    const QString Months = u"GetZeroOneActivityList"_s;

    // Starts from home, since its first tap is on the home screen's button; screen names the
    // statistics button to go through.
    void OpenCalendar(const char* screen)
    {
        app.Tap("playDataButton");
        app.Tap(screen);
        app.Tap("btnCalendar");
        app.WaitFor("PanelCalendar");
        app.Settle();
    }

    static QString MonthTitle(int monthsAgo)
    {
        // Going back to the 1st before subtracting months keeps the day valid in shorter months:
        // on 31 March, 1 - 31 moves back 30 days to 1 March, and one month less is 1 February.
        const DateTime first = DateTime::Today().AddDays(1 - DateTime::Today().Day()).AddMonths(-monthsAgo);
        return ui::DateTimeExtensions::ToSelectedLocaleYearMonthString(first);
    }

    void WaitForMarks()
    {
        // Needs a player with a check or a cross this month, or the wait cannot be met.
        app.WaitUntil([&] { return MarkedDays(u"check"_s) + MarkedDays(u"cross"_s) > 0; });
    }

    /// The title of the month at the top of the list on screen.
    QString TopMonth()
    {
        const auto months = FindItems(*app.Window().contentItem(), u"calendar");
        return months.empty() ? QString() : TextsOf(*months.front()).value(0);
    }

    QQuickItem& Month(int monthsAgo)
    {
        return app.Item(u"calendar=%1/monthGrid"_s.arg(MonthTitle(monthsAgo)));
    }

    /// This month's days, each as the grid draws it.
    QVariantList Days() { return Month(0).property("days").toList(); }

    /// The days of this month that show a mark.
    int MarkedDays(const QString& mark)
    {
        const QVariantList days = Days();
        return static_cast<int>(std::ranges::count_if(
            days, [&](const QVariant& day) { return day.toMap().value(mark).toBool(); }));
    }

    /// Opens the 01 calendar while the server fails every month, and leaves it once this month says so.
    void FailThisMonth()
    {
        // The fault has to outlast each month the list asks for, and is lifted before leaving so
        // that the next opening can succeed.
        sandbox.Fail(Months, u"RDBError"_s, Sandbox::Always);
        OpenCalendar("button01");
        app.WaitUntil([&] { return app.IsShown(u"calendar=%1/monthNotLoaded"_s.arg(MonthTitle(0))); });
        sandbox.ClearFaults();
        LeaveCalendar();
    }

    void LeaveCalendar()
    {
        // The swipe down closes the calendar; the two back swipes go through the hub to home,
        // where OpenCalendar starts.
        app.SwipeDown();
        app.SwipeBack();
        app.SwipeBack();
    }

    /// This month, which failed, is asked for again and shows its days.
    void OpenCalendarAgain()
    {
        // Counted before opening, so that a larger count proves a new request rather than days
        // kept from before.
        const int asked = sandbox.CountReceived(Months);
        OpenCalendar("button01");
        WaitForMarks();
        EXPECT_GT(sandbox.CountReceived(Months), asked);
        EXPECT_EQ(app.Count("monthNotLoaded"), 0);
    }

    void TapDay(int day)
    {
        // The grid begins with the cells before the 1st, as many as its weekday number: if that is
        // 3, the 10th is cell 3 + 10 - 1 = 12.
        const int first = DateTime(DateTime::Today().Year(), DateTime::Today().Month(), 1).DayOfWeek();
        QQuickItem& grid = Month(0);
        QPointF cell;
        QMetaObject::invokeMethod(&grid, "CellTop", Q_RETURN_ARG(QPointF, cell), Q_ARG(int, first + day - 1));
        app.TapAt(grid.mapToScene(cell + QPointF(0, 20)));
    }
};

TEST_F(Calendar, OpensOnThisMonthAndMarksAlexsDays)
{
    ArriveHome();
    OpenCalendar("button01");
    EXPECT_EQ(TopMonth(), MonthTitle(0)) << "This month is at the top.";
    WaitForMarks();
    const QVariantMap today =
        Days()
            .at(DateTime(DateTime::Today().Year(), DateTime::Today().Month(), 1).DayOfWeek() +
                DateTime::Today().Day() - 1)
            .toMap();
    EXPECT_TRUE(today.value(u"today"_s).toBool());

    TapDay(DateTime::Today().Day());
    EXPECT_TRUE(app.IsShown("resultDetails"));
    EXPECT_EQ(app.Text("txtDetailDay"), QString::number(DateTime::Today().Day()));
    app.TapAt({200, 700});
    EXPECT_FALSE(app.IsShown("resultDetails"));

    const int rows = app.Item("calendarList").property("count").toInt();
    EXPECT_EQ(rows, 16);
    // The list opens with 16 rows, the first being twelve months back. A pull at its start puts 12
    // more above, 16 + 12 = 28, and the view has to move with them to keep the same month at the
    // top.
    QMetaObject::invokeMethod(&app.Item("calendarList"), "positionViewAtBeginning");
    app.Settle();
    EXPECT_EQ(TopMonth(), MonthTitle(12));
    app.Drag("calendarList", {0, 300});
    EXPECT_EQ(app.Item("calendarList").property("count").toInt(), 28);
    EXPECT_EQ(TopMonth(), MonthTitle(12)) << "The former first month stays at the top.";
    app.SwipeDown();
    EXPECT_EQ(app.FrontPanel(), u"Panel01Game"_s);
}

TEST_F(Calendar, CricketDaysAreMarkedInTheirOwnColour)
{
    ArriveHome();
    OpenCalendar("buttonStandardCR");
    WaitForMarks();
    for (const QVariant& day : Days()) {
        if (day.toMap().value(u"check"_s).toBool()) {
            EXPECT_EQ(day.toMap().value(u"checkColor"_s).value<QColor>(),
                      ui::Palette::Color(ui::Palette::Entry::CRColor));
        }
    }
}

TEST_F(Calendar, OverallDaysShowTheirRating)
{
    ArriveHome();
    OpenCalendar("buttonOverAll");
    // Overall days carry a value instead of a check or a cross, so WaitForMarks would not end
    // here.
    const auto rated = [&] {
        return std::ranges::count_if(
            Days(), [](const QVariant& day) { return !day.toMap().value(u"value"_s).toString().isEmpty(); });
    };
    app.WaitUntil([&] { return rated() > 0; });
    EXPECT_EQ(MarkedDays(u"check"_s) + MarkedDays(u"cross"_s), 0);
    const QList<QColor> tints{ui::Palette::Color(ui::Palette::Entry::CalenderOverAllColor),
                              ui::Palette::Color(ui::Palette::Entry::BaseColor_Red02),
                              ui::Palette::Color(ui::Palette::Entry::TextColorGray)};
    for (const QVariant& day : Days()) {
        if (!day.toMap().value(u"value"_s).toString().isEmpty()) {
            EXPECT_TRUE(tints.contains(day.toMap().value(u"valueColor"_s).value<QColor>()));
        }
    }
    TapDay(DateTime::Today().Day());
    EXPECT_FALSE(app.IsShown("resultDetails")) << "An overall day has no detail.";
}

TEST_F(Calendar, AFailedMonthSaysSoUntilItLoads)
{
    ArriveHome();
    sandbox.Fail(u"GetZeroOneActivityList"_s, u"RDBError"_s, 0);
    OpenCalendar("button01");
    app.WaitUntil([&] { return app.IsShown(u"calendar=%1/monthNotLoaded"_s.arg(MonthTitle(0))); });
    TapDay(1);
    EXPECT_FALSE(app.IsShown("resultDetails")) << "A month that did not load has no detail.";
    EXPECT_EQ(MarkedDays(u"check"_s) + MarkedDays(u"cross"_s), 0);

    sandbox.ClearFaults();
    // The list is dragged far away and back by the same distance, after which this month must have
    // loaded; the fault is cleared first.
    app.Drag("calendarList", {0, 3000});
    app.Drag("calendarList", {0, -3000});
    app.WaitUntil([&] { return app.Count("monthNotLoaded") == 0; });
    WaitForMarks();
}

TEST_F(Calendar, AFailedMonthIsAskedAgainWhenTheCalendarOpensAgain)
{
    ArriveHome();
    FailThisMonth();
    OpenCalendarAgain();
}

TEST_F(Calendar, AFailedMonthIsAskedAgainAfterASwitchToAnotherPlayerAndBack)
{
    ArriveHome();
    FailThisMonth();
    ArriveHome(DemoAccount, Rookie);
    ArriveHome(DemoAccount, DemoAccount.MainPlayer155);
    OpenCalendarAgain();
}

TEST_F(Calendar, AMonthShowsThatItLoadsUntilItsDaysCome)
{
    const QString months = u"GetZeroOneActivityList"_s;
    ArriveHome();
    app.Tap("playDataButton");
    app.Tap("button01");
    // Held before the calendar opens, and the driver is told not to wait for requests, or it would
    // wait on the one held back here.
    sandbox.Hold(months);
    app.SetWaitsForRequests(false);
    app.Tap("btnCalendar");
    app.WaitFor("PanelCalendar");
    app.WaitUntil([&] { return sandbox.CountReceived(months) > 0; });
    EXPECT_TRUE(app.IsShown(u"calendar=%1/monthLoading"_s.arg(MonthTitle(0))));
    TapDay(1);
    EXPECT_FALSE(app.IsShown("resultDetails")) << "A month that loads has no detail yet.";

    sandbox.Release(months);
    app.SetWaitsForRequests(true);
    WaitForMarks();
    EXPECT_EQ(app.Count("monthLoading"), 0);
}

TEST_F(Calendar, ASwitchOfPlayerLeavesNothingOfTheFormer)
{
    ArriveHome();
    OpenCalendar("button01");
    WaitForMarks();
    app.SwipeDown();
    app.SwipeBack();
    app.SwipeBack();

    ArriveHome(DemoAccount, Rookie);
    OpenCalendar("button01");
    // The rookie has no mark to wait for, so time passes instead, giving late answers the chance
    // to show a wrong mark.
    app.Advance(3s);
    EXPECT_EQ(MarkedDays(u"check"_s) + MarkedDays(u"cross"_s), 0);
}

} // namespace
} // namespace kemu::test
