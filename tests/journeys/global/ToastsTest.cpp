/*
 * Raises chat messages on the notification center and counts the toasts that appear as time is
 * advanced by hand. The fixture loads the Global scene and signs in, after which toasts come
 * without a further subscription. The tests then change the account or the subscription and check
 * that messages still bring one toast each, or none while unsubscribed.
 */
#include "application/NotificationCenterHolder.h"
#include "support/app/Journey.h"
#include "ui/components/Toaster.h"

namespace kemu::test {
namespace {

class Toasts : public Journey
{
protected:
    Toasts()
    {
        ui::Panels().Loader().LoadScene(u"Global"_s);
        sender = SignInAs(DemoAccount)->CurrentPlayer();
    }

    void ReceiveChat() const
    {
        // The center is asked for at each call, so after another sign-in the message goes through
        // the one in use by then.
        application::NotificationCenterHolder::Center()->OnReceiveChat.Raise(sender, 7, u"Game on?"_s,
                                                                             DateTime::Now());
    }

    domain::PlayerPtr sender;
};

TEST_F(Toasts, EachMessageBringsOneToastThatLeavesByItselfAndBlocksNothing)
{
    // The tags must be shown as typed, not turned into bold text.
    sender->NickName = {u"<b>Ren</b>"_s};
    // A second subscription on top of the one already working; a message must still bring a single
    // toast.
    ui::Toaster::Instance().SubscribeReceiveChat();
    app.OpenAsGlobal(u"PanelBugReport"_s, u"Popup"_s);
    ReceiveChat();
    app.Advance(2s);
    EXPECT_TRUE(app.Texts("toast").contains(u"<b>Ren</b>"_s));

    ReceiveChat();
    // The first toast is now about 3.8 seconds old and still up; half a second later it is gone
    // while the second remains.
    app.Advance(1800ms);
    EXPECT_EQ(app.Count("toast"), 2);
    app.Advance(500ms);
    EXPECT_EQ(app.Count("toast"), 1);
    // The button of the panel beneath is tapped while a toast is still showing.
    app.Tap("cancelButton");
    app.WaitUntilGone("toast");
}

TEST_F(Toasts, TheyFollowANewChannelAndPauseWhileUnsubscribedOnAnyChannel)
{
    SignInAs(RivalAccount);
    ReceiveChat();
    EXPECT_EQ(app.Count("toast"), 1);
    app.Advance(3s);
    app.WaitUntilGone("toast");

    ui::Toaster::Instance().UnSubscribeReceiveChat();
    ReceiveChat();
    // Signing in again must not quietly resume the toasts: the message before it and the one after
    // it both bring none.
    SignInAs(DemoAccount);
    ReceiveChat();
    EXPECT_EQ(app.Count("toast"), 0) << "The chat room that took the messages keeps them.";

    ui::Toaster::Instance().SubscribeReceiveChat();
    ReceiveChat();
    EXPECT_EQ(app.Count("toast"), 1);
}

TEST_F(Toasts, ATapSendsTheToastAwayAndAsksForTheChatRoom)
{
    ReceiveChat();
    app.Advance(600ms);
    app.Tap("toast");
    app.Advance(600ms);

    EXPECT_EQ(app.Count("toast"), 0);
    // A panel that is not listed is named in the log.
    EXPECT_TRUE(app.IsShown("PanelChatMessage") || ConsoleText().contains(u"PanelChatMessage"_s));
}

} // namespace
} // namespace kemu::test
