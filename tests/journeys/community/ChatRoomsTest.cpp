/*
 * Drives the chat room list through the app's own controls, with a sandbox answering its requests.
 * The fixture opens the list from the home screen, so a test starts with the first page loaded. A
 * failure is set with sandbox.Fail before the gesture that sends the request. The outcome is then
 * read from the list's count, the texts shown and the requests the sandbox received.
 */
#include "support/app/Journey.h"

namespace kemu::test {
namespace {

class ChatRooms : public Journey
{
protected:
    ChatRooms()
    {
        ArriveHome();
        app.Tap("buttonMessage");
        app.WaitFor("PanelChatRoomList/room");
    }

    int RoomCount() { return app.Item("PanelChatRoomList/scroller").property("count").toInt(); }
    int BadgeCount() { return app.Count("unreadBadge"); }

    // The view has to be at its end first, or the upward drag would just scroll through loaded
    // rooms.
    void PullAtEnd()
    {
        QMetaObject::invokeMethod(&app.Item("PanelChatRoomList/scroller"), "positionViewAtEnd");
        app.Drag("PanelChatRoomList/scroller", {0, -300});
    }

    void PullAtTop()
    {
        QMetaObject::invokeMethod(&app.Item("PanelChatRoomList/scroller"), "positionViewAtBeginning");
        app.Drag("PanelChatRoomList/scroller", {0, 300});
    }

    /// The player's partner in the first room.
    QString FirstPartner() { return app.Texts("room[0]").first(); }
};

TEST_F(ChatRooms, TwentyRoomsThenTheLastSixByAPullWithTheUnreadOnesMarked)
{
    EXPECT_EQ(RoomCount(), 20);
    EXPECT_EQ(BadgeCount(), 3);
    EXPECT_EQ(app.Text("room[0]/unreadBadge"), u"2"_s);

    PullAtEnd();
    EXPECT_EQ(RoomCount(), 26);
    // The cursor is the number of rooms already loaded, sent as a string.
    EXPECT_EQ(sandbox.LastVariables(u"ChatRoomList"_s)["input"]["args"]["after"], "20");
    const QQuickItem& list = app.Item("PanelChatRoomList/scroller");
    EXPECT_GT(list.property("contentY").toReal(), 1000) << "The rooms seen before the pull stay in view.";

    // With 26 rooms the list is complete, so this pull sends nothing: the two requests are the
    // first load and the first pull.
    PullAtEnd();
    EXPECT_EQ(sandbox.CountReceived(u"ChatRoomList"_s), 2);
}

TEST_F(ChatRooms, AFailedPullKeepsTheRoomsAndTheWayOn)
{
    sandbox.Fail(u"ChatRoomList"_s, u"RDBError"_s);
    PullAtTop();
    app.DismissMessage();
    EXPECT_EQ(RoomCount(), 20);

    sandbox.Fail(u"ChatRoomList"_s, u"RDBError"_s);
    PullAtEnd();
    app.DismissMessage();
    EXPECT_EQ(RoomCount(), 20);
    EXPECT_FALSE(app.IsShown("loadingListItem"));

    // The failure was used up by the pull before, so this one gets the last six rooms.
    PullAtEnd();
    EXPECT_EQ(RoomCount(), 26);
}

TEST_F(ChatRooms, EditModeClosesARoomAfterAQuestionAndAFailedCloseLeavesItInSilence)
{
    app.Tap("buttonEdit");
    EXPECT_EQ(app.Text("buttonEdit"), u"Close"_s);
    EXPECT_EQ(BadgeCount(), 0);
    EXPECT_GT(app.Count("buttonDeleteChat"), 0);
    const QString first = FirstPartner();

    app.Tap("room[0]/buttonDeleteChat");
    app.Tap("negativeButton");
    EXPECT_EQ(FirstPartner(), first);

    sandbox.Fail(u"CloseChatRoom"_s, u"RDBError"_s);
    app.Tap("room[0]/buttonDeleteChat");
    app.Tap("positiveButton");
    // Unlike a failed list load, a failed close shows no message to dismiss.
    EXPECT_FALSE(app.IsShown("PanelMessageModal"));
    EXPECT_EQ(FirstPartner(), first);

    app.Tap("room[0]/buttonDeleteChat");
    app.Tap("positiveButton");
    EXPECT_NE(FirstPartner(), first);
    EXPECT_EQ(app.Count("buttonDeleteChat") > 0, true) << "Edit mode stays on through the reload.";

    app.Tap("buttonEdit");
    EXPECT_EQ(app.Text("buttonEdit"), u"Edit"_s);
    EXPECT_EQ(app.Count("buttonDeleteChat"), 0);
    // The closed room held one of the three badges, so two are left.
    EXPECT_EQ(BadgeCount(), 2);
}

TEST_F(ChatRooms, AFailedFirstLoadOffersARetry)
{
    // The fixture has already loaded the list, so it must be left and opened again to make a first
    // load fail.
    app.Tap("PanelChatRoomList/buttonBack");
    app.WaitFor("PanelDashBoard");
    sandbox.Fail(u"ChatRoomList"_s, u"RDBError"_s);
    app.Tap("buttonMessage");
    app.DismissMessage();
    app.Tap("PanelChatRoomList/buttonRetry");
    EXPECT_EQ(RoomCount(), 20);
}

} // namespace
} // namespace kemu::test
