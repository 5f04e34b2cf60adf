/*
 * Walks through the play-data hub and the statistics, calendar, rating and award panels behind it,
 * with data, without data, while loading and after a failure. Arrive ends with the hub open, so
 * faults for the panels behind it can be set afterwards. Tests about the hub's own load sign in by
 * hand instead, to place the fault before the tap that opens it.
 */
#include "Screenshots.h"

namespace kemu::test {
namespace {

constexpr int Rookie = 3;

class PlayData : public Screenshots
{
protected:
    void Arrive(std::optional<int> player = {})
    {
        ArriveHome(DemoAccount, player);
        SelectLanguage();
        app.Tap("playDataButton");
    }
};

TEST_F(PlayData, HubAndStatistics)
{
    Arrive();
    Shoot();

    app.Tap("button01");
    // A chart without bars has nothing to tap, and the picture is taken either way.
    if (app.Count("chartBar") > 0) {
        app.Tap("chartBar[0]");
    }
    Shoot();
    app.Tap("btnLatest30");
    app.Advance(1s);
    Shoot();
    app.Tap("buttonBack");
    app.Tap("btnCalendar");
    // The marks on played days arrive after the calendar itself. The wait ends once a day in one
    // of the month grids has a true `check`; the grids are counted anew on each poll, and a day
    // without that key counts as unchecked.
    app.WaitUntil([&] {
        for (int month = 0; month < app.Count("monthGrid"); ++month) {
            for (const QVariant& day : app.Item(u"monthGrid[%1]"_s.arg(month)).property("days").toList()) {
                if (day.toMap().value(u"check"_s).toBool()) {
                    return true;
                }
            }
        }
        return false;
    });
    Shoot();
    app.SwipeDown();
    app.Tap("buttonBack");

    app.Tap("buttonStandardCR");
    Shoot();
    app.Tap("btnLatest30");
    app.Advance(1s);
    Shoot();
    // The first tap leaves the last-30 panel and the second the statistics, which ends at the hub.
    app.Tap("buttonBack");
    app.Tap("buttonBack");

    app.Tap("buttonOverAll");
    Shoot();
    app.Tap("btnRankList");
    app.Tap("glyphsetToggle[1]");
    Shoot();
    app.Tap("buttonBack");
    app.Tap("buttonBack");

    app.Tap("btnAwards");
    Shoot();
}

TEST_F(PlayData, APlayerWhoNeverPlayed)
{
    Arrive(Rookie);
    Shoot(u"empty"_s);
    app.Tap("button01");
    Shoot(u"empty"_s);
    app.Tap("btnLatest30");
    app.Advance(1s);
    Shoot(u"empty"_s);
    app.Tap("buttonBack");
    app.Tap("buttonBack");
    app.Tap("buttonOverAll");
    Shoot(u"empty"_s);
}

TEST_F(PlayData, StatisticsLoading)
{
    Arrive(Rookie);
    struct Screen
    {
        const char* Button;
        QString Operation;
        QString Panel;
    };
    for (const auto& [button, operation, panel] :
         {Screen{"button01", u"GetZeroOneActivity"_s, u"Panel01Game"_s},
          Screen{"buttonOverAll", u"GetOverAllLatest30GamesStats"_s, u"PanelRating"_s}}) {
        // Each operation is requested for the first time in this test, so a count of 1 means that
        // the tap's request has reached the sandbox and the picture shows a load under way.
        // ShootBeneath names the file after the panel, where Shoot would take the loading
        // indicator's name.
        WhileHeld(operation, 1, [&] {
            app.Tap(button);
            app.WaitUntil([&] { return sandbox.CountReceived(operation) == 1; });
            ShootBeneath(panel, u"loading"_s);
        });
        app.Tap("buttonBack");
    }
}

TEST_F(PlayData, Loading)
{
    // Arrive would open the hub before the hold is in place.
    ArriveHome();
    SelectLanguage();
    WhileHeld(u"GetPlayData"_s, 1, [&] {
        app.Tap("playDataButton");
        app.WaitUntil([&] { return sandbox.CountReceived(u"GetPlayData"_s) == 1; });
        ShootBeneath(u"PanelPlayData"_s, u"loading"_s);
    });
}

TEST_F(PlayData, CalendarLoading)
{
    const QString months = u"GetZeroOneActivityList"_s;
    const auto openCalendar = [&] {
        app.Tap("button01");
        app.Tap("btnCalendar");
        app.WaitFor("PanelCalendar");
    };
    Arrive();
    WhileHeld(months, [&] {
        openCalendar();
        // The calendar may ask for several months at once, so the wait accepts one request or
        // more, and the hold covers them all.
        app.WaitUntil([&] { return sandbox.CountReceived(months) > 0; });
        app.Advance(1s);
        Shoot(u"loading"_s);
    });
}

TEST_F(PlayData, CalendarOfANewcomer)
{
    Arrive(Rookie);
    app.Tap("button01");
    app.Tap("btnCalendar");
    app.WaitFor("PanelCalendar");
    app.Settle();
    Shoot(u"empty"_s);
}

TEST_F(PlayData, CalendarFailed)
{
    Arrive();
    // Sandbox::Always makes each month's request fail, however many the calendar sends.
    sandbox.Fail(u"GetZeroOneActivityList"_s, u"RDBError"_s, Sandbox::Always);
    app.Tap("button01");
    app.Tap("btnCalendar");
    app.WaitFor("PanelCalendar");
    app.WaitUntil([&] { return app.Count("monthNotLoaded") > 0; });
    Shoot(u"failed"_s);
}

TEST_F(PlayData, TodayFailedAfterALoadedOne)
{
    Arrive();
    for (const auto& [button, operation] : {std::pair{"button01", u"GetZeroOneActivity"_s},
                                            std::pair{"buttonStandardCR", u"GetCricketActivity"_s}}) {
        // The first visit loads normally. The failure is set only after it, so the second visit
        // fails with earlier figures already loaded.
        app.Tap(button);
        app.Tap("buttonBack");
        sandbox.Fail(operation, u"RDBError"_s);
        app.Tap(button);
        app.DismissMessage();
        Shoot(u"failed"_s);
        app.Tap("buttonBack");
    }
}

TEST_F(PlayData, FailedLoads)
{
    ArriveHome();
    SelectLanguage();
    sandbox.Fail(u"GetPlayData"_s, u"RDBError"_s);
    app.Tap("playDataButton");
    app.DismissMessage();
    Shoot(u"failed"_s);
    sandbox.Fail(u"GetOverAllLatest30GamesStats"_s, u"RDBError"_s);
    app.Tap("buttonOverAll");
    app.DismissMessage();
    Shoot(u"failed"_s);
}

} // namespace
} // namespace kemu::test
