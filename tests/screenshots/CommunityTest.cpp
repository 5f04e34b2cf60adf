#include "Screenshots.h"

namespace kemu::test {
namespace {

class Community : public Screenshots
{
protected:
    void Arrive(std::optional<int> playerId = {})
    {
        ArriveHome(DemoAccount, playerId);
        SelectLanguage();
        app.Advance(1s);
    }

    void Search(const QString& text)
    {
        app.Fill("inputFieldSearch", text);
        app.PressKey(Qt::Key_Return);
    }
};

TEST_F(Community, FriendsAndBlocks)
{
    Arrive();
    app.Tap("buttonFriendList");
    app.WaitFor("PanelFriend/row");
    Shoot();
    app.Tap("tabFollowers");
    Shoot(u"followers"_s);
    Search(u"nobody at all"_s);
    Shoot(u"empty"_s);

    app.Tap("PanelFriend/buttonBack");
    app.WaitFor("PanelDashBoard");
    app.Tap("buttonSlideMenu");
    app.Tap("buttonBlockList");
    app.WaitFor("PanelBlockList/row");
    Shoot();
}

TEST_F(Community, AFailedFriendList)
{
    Arrive();
    sandbox.Fail(u"FriendList"_s, u"RDBError"_s);
    app.Tap("buttonFriendList");
    app.DismissMessage();
    Shoot(u"failed"_s);
}

TEST_F(Community, FriendsOfANewcomer)
{
    Arrive(PlayerWhoNeverPlayed);
    app.Tap("buttonFriendList");
    app.WaitFor("PanelFriend/emptyState");
    Shoot(u"none"_s);
}

TEST_F(Community, FriendsBlocksAndPlayersWhileTheyLoad)
{
    struct List
    {
        QString Operation;
        std::vector<const char*> Taps;
        QString Panel;
    };
    Arrive();
    for (const auto& [operation, taps, panel] : {
             List{u"FriendList"_s, {"buttonFriendList"}, u"PanelFriend"_s},
             List{u"SearchPlayers"_s, {"buttonSearchPlayers"}, u"PanelPlayerSearch"_s},
             List{u"BlockList"_s, {"buttonSlideMenu", "buttonBlockList"}, u"PanelBlockList"_s},
         }) {
        sandbox.Hold(operation);
        app.SetWaitsForRequests(false);
        for (const char* tap : taps) {
            app.Tap(tap);
        }
        app.WaitFor(panel + u"/loadingState"_s);
        Shoot(u"loading"_s);
        sandbox.Release();
        app.SetWaitsForRequests(true);
        app.Settle();
        app.Tap(panel + u"/buttonBack"_s);
        app.WaitFor("PanelDashBoard");
    }
}

TEST_F(Community, BlocksAndPlayersThatFailed)
{
    Arrive();
    sandbox.Fail(u"SearchPlayers"_s, u"RDBError"_s);
    app.Tap("buttonSearchPlayers");
    app.DismissMessage();
    app.WaitFor("PanelPlayerSearch/failedState");
    Shoot(u"failed"_s);
    app.Tap("PanelPlayerSearch/buttonBack");
    app.WaitFor("PanelDashBoard");

    sandbox.Fail(u"BlockList"_s, u"RDBError"_s);
    app.Tap("buttonSlideMenu");
    app.Tap("buttonBlockList");
    app.DismissMessage();
    app.WaitFor("PanelBlockList/failedState");
    Shoot(u"failed"_s);
}

TEST_F(Community, ChatRoomsAndMessages)
{
    Arrive();
    app.Tap("buttonMessage");
    app.WaitFor("PanelChatRoomList/room");
    Shoot();
    app.Tap("buttonEdit");
    Shoot(u"edit"_s);
    app.Tap("buttonEdit");

    app.Tap("room=Jordan");
    app.WaitFor("PanelChatMessage/line");
    app.Settle();
    Shoot();
    app.Tap("reportMenuOpenButton");
    Shoot(u"menu"_s);
}

TEST_F(Community, BlocksOfANewcomer)
{
    Arrive(PlayerWhoNeverPlayed);
    app.Tap("buttonSlideMenu");
    app.Tap("buttonBlockList");
    app.WaitFor("PanelBlockList/emptyState");
    Shoot(u"empty"_s);
}

TEST_F(Community, ChatsOfANewcomer)
{
    Arrive(PlayerWhoNeverPlayed);
    app.Tap("buttonMessage");
    app.WaitFor("PanelChatRoomList/emptyState");
    Shoot(u"empty"_s);
}

TEST_F(Community, Rankings)
{
    Arrive();
    app.Tap("buttonRanking");
    app.WaitFor("PanelRankingList/entry");
    Shoot();
    app.Tap("tglLastWeek");
    app.Tap("entry[4]");
    app.WaitFor("PanelRankingBoard/row");
    Shoot();
    app.Tap("boardSelectButton");
    Shoot();
}

TEST_F(Community, PlayerSearch)
{
    Arrive();
    app.Tap("buttonSearchPlayers");
    app.WaitFor("PanelPlayerSearch/row");
    Shoot();
    app.Tap("rankFilterButton");
    Shoot();
    app.Tap("rankButton=SS");
    app.WaitFor("PanelPlayerSearch");
    Search(u"nobody at all"_s);
    Shoot(u"empty"_s);
}

} // namespace
} // namespace kemu::test
