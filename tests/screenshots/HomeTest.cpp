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

TEST_F(Home, DashBoardWithoutItsFriends)
{
    sandbox.Hold(u"FriendList"_s);
    app.SetWaitsForRequests(false);
    Arrive();
    Shoot(u"loading"_s);
}

} // namespace
} // namespace kemu::test
