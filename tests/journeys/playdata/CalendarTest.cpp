#include "application/ApplicationMemoryCache.h"
#include "support/app/Journey.h"
#include "ui/components/display/DateTimeExtensions.h"

namespace kemu::test {
namespace {

constexpr int Rookie = 3;

class Calendar : public Journey
{
protected:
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
        const DateTime first = DateTime::Today().AddDays(1 - DateTime::Today().Day()).AddMonths(-monthsAgo);
        return ui::DateTimeExtensions::ToSelectedLocaleYearMonthString(first);
    }

    void WaitForMarks()
    {
        app.WaitUntil([&] { return MarkedDays(u"check"_s) + MarkedDays(u"cross"_s) > 0; });
    }

    /// The cells of today's month that show a mark.
    int MarkedDays(const QString& mark) { return app.Count(u"calendar=%1/%2"_s.arg(MonthTitle(0), mark)); }
};

TEST_F(Calendar, OpensOnThisMonthAndMarksAlexsDays)
{
    ArriveHome();
    OpenCalendar("button01");
    EXPECT_EQ(app.Texts("calendar[0]").at(0), MonthTitle(0)) << "This month is at the top.";
    WaitForMarks();
    EXPECT_TRUE(app.IsShown(u"calendar=%1/todayCircle"_s.arg(MonthTitle(0))));

    app.Tap(u"calendar=%1/dayItem=%2"_s.arg(MonthTitle(0)).arg(DateTime::Today().Day()));
    EXPECT_TRUE(app.IsShown("resultDetails"));
    EXPECT_EQ(app.Text("txtDetailDay"), QString::number(DateTime::Today().Day()));
    app.TapAt({200, 700});
    EXPECT_FALSE(app.IsShown("resultDetails"));

    const int rows = app.Item("calendarList").property("count").toInt();
    EXPECT_EQ(rows, 16);
    QMetaObject::invokeMethod(&app.Item("calendarList"), "positionViewAtBeginning");
    app.Settle();
    EXPECT_EQ(app.Texts("calendar[0]").at(0), MonthTitle(12));
    app.Drag("calendarList", {0, 300});
    EXPECT_EQ(app.Item("calendarList").property("count").toInt(), 28);
    EXPECT_EQ(app.Texts("calendar[0]").at(0), MonthTitle(12)) << "The former first month stays at the top.";
    app.SwipeDown();
    EXPECT_EQ(app.FrontPanel(), u"Panel01Game"_s);
}

TEST_F(Calendar, OverallDaysShowTheirRating)
{
    ArriveHome();
    OpenCalendar("buttonOverAll");
    const QString today_ =
        u"calendar=%1/dayItem=%2/txtValue"_s.arg(MonthTitle(0)).arg(DateTime::Today().Day());
    app.WaitUntil([&] { return app.IsShown(today_); });
    EXPECT_EQ(MarkedDays(u"check"_s) + MarkedDays(u"cross"_s), 0);
    const QStringList today =
        app.Texts(u"calendar=%1/dayItem=%2"_s.arg(MonthTitle(0)).arg(DateTime::Today().Day()));
    ASSERT_EQ(today.size(), 2) << today.join(u'|').toStdString();
    EXPECT_TRUE(today.at(1).contains(u'.'));
}

TEST_F(Calendar, AFailedMonthSaysSoUntilItLoads)
{
    ArriveHome();
    sandbox.Fail(u"GetZeroOneActivityList"_s, u"RDBError"_s, 0);
    OpenCalendar("button01");
    app.WaitUntil([&] { return app.IsShown(u"calendar=%1/monthNotLoaded"_s.arg(MonthTitle(0))); });
    EXPECT_EQ(MarkedDays(u"check"_s) + MarkedDays(u"cross"_s), 0);

    sandbox.ClearFaults();
    app.Drag("calendarList", {0, 3000});
    app.Drag("calendarList", {0, -3000});
    app.WaitUntil([&] { return app.Count("monthNotLoaded") == 0; });
    WaitForMarks();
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
    app.Advance(3s);
    EXPECT_EQ(MarkedDays(u"check"_s) + MarkedDays(u"cross"_s), 0);
}

} // namespace
} // namespace kemu::test
