/*
 * Switches between the players of one account, through the slots over the home screen and through
 * the separate switch screen, and checks the name, the friends, the requests and the stored ids
 * that follow. Players are divided between the tabs 155 and 132, with a last player remembered for
 * each. Some tests write to the session repository or the cached user directly, and do so before
 * opening the switcher that is to show it.
 */
#include "application/ApplicationMemoryCache.h"
#include "platform/SettingsStore.h"
#include "storage/PpUserSessionRepository.h"
#include "support/app/Journey.h"

namespace kemu::test {
namespace {

namespace Cache = application::ApplicationMemoryCache;
using testing::ElementsAre;

class PlayerSwitcher : public Journey
{
protected:
    QString HomePlayer() { return app.Text("buttonPlayer/txtOwnName"); }

    // Asks for the cells by index, as in "buttonItem[0]/txtName", so the names come in the order
    // of the cells. Without such cells the list is empty.
    QStringList Names(const QString& cell)
    {
        QStringList names;
        for (int index = 0; index < app.Count(cell); ++index) {
            names << app.Text(u"%1[%2]/txtName"_s.arg(cell).arg(index));
        }
        return names;
    }

    // Works on the same stored session as the app, so an id set here is the one the switcher
    // finds.
    storage::PpUserSessionRepository session;
};

TEST_F(PlayerSwitcher, ASlotSwitchesAndItsPlayerComesFirstFromThenOn)
{
    ArriveHome();
    app.Tap("buttonPlayer");
    EXPECT_THAT(Names(u"buttonItem"_s), ElementsAre(u"Alex"_s, u"Night Owl"_s, u"Rookie"_s));
    // Three players and two free slots fill the five places of the tab.
    EXPECT_EQ(app.Count("buttonAdd"), 2);

    // Alex is the current player already, so the tap neither closes the sheet nor sends a request.
    app.Tap("slot=Alex");
    EXPECT_TRUE(app.IsShown("playerSetting"));
    EXPECT_EQ(sandbox.CountReceived(u"UpdateCurrentPlayer"_s), 0);

    app.Tap("slot=Rookie");
    EXPECT_FALSE(app.IsShown("playerSetting"));
    EXPECT_EQ(HomePlayer(), u"Rookie"_s);
    EXPECT_EQ(app.Count("friendList/emptySlot"), 5) << "Rookie has no friends.";
    EXPECT_EQ(sandbox.CountReceived(u"UpdateCurrentPlayer"_s), 1);
    EXPECT_EQ(SettingsStore::Instance().GetInt(u"CurrentPlayerId"_s), PlayerWhoNeverPlayed);

    app.Tap("buttonPlayer");
    EXPECT_THAT(Names(u"buttonItem"_s), ElementsAre(u"Rookie"_s, u"Alex"_s, u"Night Owl"_s));
    app.SwipeDown();
    EXPECT_FALSE(app.IsShown("playerSetting"));
}

TEST_F(PlayerSwitcher, OnlyTapsSwitch)
{
    ArriveHome(DemoAccount, DemoAccount.MainPlayer132);
    // Remembers players other than the current one: the list then begins with Lefty, although Alex
    // 132 is still playing.
    session.SetLastPlayer132ID(5);
    session.SetLastPlayer155ID(2);

    app.Tap("buttonPlayer");
    EXPECT_THAT(Names(u"buttonItem"_s), ElementsAre(u"Lefty"_s, u"Alex 132"_s));
    EXPECT_EQ(app.Text("topName"), u"Alex 132"_s);
    // Opening the sheet, tapping the tab on show and closing again must not switch to the
    // remembered Lefty.
    app.Tap("tab132");
    app.Tap("buttonClose");
    EXPECT_EQ(Cache::CurrentPlayer()->ID, DemoAccount.MainPlayer132);

    app.Tap("buttonPlayer");
    app.Tap("slot=Lefty");
    EXPECT_EQ(HomePlayer(), u"Lefty"_s);

    app.Tap("buttonPlayer");
    // The other tab does switch, to the player remembered for it above, with the id 2.
    app.Tap("tab155");
    EXPECT_EQ(HomePlayer(), u"Night Owl"_s);
    EXPECT_TRUE(app.IsShown("slot=Night Owl/currentPlayerMark"));
}

TEST_F(PlayerSwitcher, ATabWithoutPlayersOffersOnlyFreeSlotsAndSwitchesNobody)
{
    ArriveHome();
    const domain::UserPtr user = Cache::LoginUser();
    // Leaves only the current player in the cached account, so the other tab has nobody to switch
    // to.
    user->ReplacePlayers({user->CurrentPlayer()});

    app.Tap("buttonPlayer");
    app.Tap("tab132");
    EXPECT_EQ(app.Count("buttonAdd"), 5);
    EXPECT_EQ(HomePlayer(), u"Alex"_s);

    app.Tap("buttonClose");
    // Opened again, the sheet starts on the tab of the current player, not on the one last looked
    // at.
    app.Tap("buttonPlayer");
    EXPECT_TRUE(app.Item("tab155").property("checked").toBool());
    EXPECT_FALSE(app.Item("tab132").property("checked").toBool());
}

TEST_F(PlayerSwitcher, AFailedRefreshLeavesNothingOfTheFormerPlayer)
{
    ArriveHome();
    // Only the refresh after the switch fails. The new player stays, and the strip must not go on
    // showing the friends of Alex.
    sandbox.Fail(u"UpdateCurrentPlayer"_s, u"RDBError"_s);
    app.Tap("buttonPlayer");
    app.Tap("slot=Rookie");
    app.DismissMessage();
    EXPECT_EQ(HomePlayer(), u"Rookie"_s);
    EXPECT_EQ(app.Count("friendList/emptySlot"), 5) << "Rookie has no friends.";
}

TEST_F(PlayerSwitcher, TheEditorStaysClosedWithoutTheProfile)
{
    ArriveHome();
    sandbox.Fail(u"GetPlayerProfile"_s, u"RDBError"_s);
    app.Tap("buttonPlayer");
    app.Tap("buttonEdit");
    app.DismissMessage();
    EXPECT_EQ(sandbox.CountReceived(u"GetPlayerProfile"_s), 1);
    EXPECT_EQ(app.FrontPanel(), u"PanelDashBoard"_s);
}

TEST_F(PlayerSwitcher, TheSwitchScreenListsByTabAndEndsOnAFreshHomeScreen)
{
    ArriveHome();
    // Two more players bring the tab from 3 to 5, its limit, so it no longer offers a free slot.
    for (const int id : {900, 901}) {
        Cache::LoginUser()->UpsertPlayer(domain::MakePlayer({.ID = id}, {}));
    }
    app.Open(u"PanelSwitchPlayer"_s);
    EXPECT_EQ(app.Count("player"), 5);
    EXPECT_FALSE(app.IsShown("buttonAdd"));

    app.Tap("tab132");
    EXPECT_THAT(Names(u"player"_s), ElementsAre(u"Alex 132"_s, u"Lefty"_s));
    EXPECT_TRUE(app.IsShown("buttonAdd"));
    app.SwipeDown();
    EXPECT_EQ(HomePlayer(), u"Alex"_s);

    app.Open(u"PanelSwitchPlayer"_s);
    app.Tap("player=Rookie");
    EXPECT_EQ(HomePlayer(), u"Rookie"_s);
    EXPECT_EQ(app.Count("friendList/emptySlot"), 5) << "Rookie has no friends.";
    // The home screen begins a new history, so going back cannot lead to the switch screen.
    EXPECT_FALSE(ui::Panels().HasPreviousPanel());
    EXPECT_EQ(session.LastPlayer155ID(), 0);
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(SettingsStore::Instance().GetInt(u"RefreshDashBoardFriends"_s, -1), 0);
}

} // namespace
} // namespace kemu::test
