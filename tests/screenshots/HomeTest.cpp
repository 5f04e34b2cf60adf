/*
 * Signs in to the home panel in different account states and pictures it, along with its menu and
 * player switcher. Arrive signs in, puts back the language of the run and lets a second pass.
 * Faults and changed player data are set up before Arrive, because the panel loads its content on
 * the way in.
 */
#include "Screenshots.h"

namespace kemu::test {
namespace {

class Home : public Screenshots
{
protected:
    void Arrive(std::optional<int> playerId = {})
    {
        ArriveHome(DemoAccount, playerId);
        SelectLanguage();
        app.Advance(1s);
    }
};

TEST_F(Home, DashBoard)
{
    Arrive();
    Shoot();

    app.Tap("buttonSlideMenu");
    Shoot(u"menu"_s);
    app.Tap("buttonCloseRight");

    app.Tap("buttonPlayer");
    Shoot(u"switcher"_s);
    app.Tap("buttonClose");

    app.Open(u"PanelSwitchPlayer"_s);
    Shoot();
}

TEST_F(Home, DashBoardOfANewcomer)
{
    Arrive(PlayerWhoNeverPlayed);
    Shoot(u"newcomer"_s);
}

TEST_F(Home, DashBoardWaitingForItsFriends)
{
    // The hold lasts until the test ends, so waiting is switched off before Arrive, which would
    // otherwise wait for the held answer.
    sandbox.Hold(u"FriendList"_s);
    app.SetWaitsForRequests(false);
    Arrive();
    Shoot(u"home"_s);
}

TEST_F(Home, DashBoardWhoseFriendsFailed)
{
    sandbox.Fail(u"FriendList"_s, u"RDBError"_s);
    Arrive();
    app.DismissMessage();
    Shoot(u"failed"_s);
}

TEST_F(Home, DashBoardWithALongNameAndLargeFigures)
{
    sandbox.Control(u"changePlayer"_s, {{"id", DemoAccount.MainPlayer155},
                                        {"player_name", std::string(16, 'W')},
                                        {"onlinematch_total", 12345},
                                        {"good_total", 10480},
                                        {"rating_80", 19.5},
                                        {"ppr", 122},
                                        {"mpr", 3.9}});
    Arrive();
    Shoot(u"long"_s);
}

} // namespace
} // namespace kemu::test
