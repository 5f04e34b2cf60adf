/*
 * Drives the player profile panel through the running app and checks what it shows, which messages
 * it gives and how many requests reach the sandbox. The tests open a panel, tap in it and then
 * read items by name, while the sandbox can hold or fail a named request to bring about a late or
 * refused answer. Blocking tests open the panel through a callback that records in the fixture's
 * list. Request counts add up over a whole test, so later checks include the requests of earlier
 * openings.
 */
#include "RecordsJourney.h"
#include "application/ApplicationMemoryCache.h"
#include "support/platform/Environment.h"
#include "support/platform/Waiting.h"
#include "ui/components/params/PlayerProfileParam.h"
#include "ui/kit/theme/Theme.h"
#include "ui/navigation/PanelManager.h"

namespace kemu::test {
namespace {

using domain::PlayerRelationShip;

class PlayerProfile : public RecordsJourney
{
protected:
    // The menu has to be opened first, since the report and block buttons are tapped inside it.
    void OpenBlockMenuAndTap(const char* button)
    {
        app.Tap("blockMenuButton");
        app.Tap(button);
    }

    /// Opens with a callback that writes down what it is told.
    void OpenTelling(const QString& kemuId, PlayerRelationShip relationShip)
    {
        ui::PlayerProfileParam param;
        // Only the ID is filled in, so everything else about the player is left at its default.
        // The relationship is what the test passes, not what the server holds.
        param.Player = domain::MakePlayer({.ID = PlayerId(kemuId)});
        param.RelationShip = relationShip;
        param.OnRelationShipChanged = [this](int playerId, PlayerRelationShip changed) {
            told.emplace_back(playerId, changed);
        };
        app.OpenAsGlobal(ui::PlayerProfileParam::PanelName, u"SlideUp"_s, std::move(param));
    }

    // Entries stay in the order of the calls and add up over several openings in one test. Each
    // test starts with an empty list because GoogleTest builds a new fixture for it.
    std::vector<std::pair<int, PlayerRelationShip>> told;
};

TEST_F(PlayerProfile, AFriendsProfileOffersTheFriendsButtonsAndOneHeart)
{
    OpenFriendProfile(u"jordan_t20"_s);
    EXPECT_EQ(app.Text("head/txtName"), u"Jordan"_s);
    EXPECT_TRUE(app.IsShown("buttonsOwner"));
    EXPECT_TRUE(app.IsShown("messageButton"));
    EXPECT_EQ(app.Count("heartIconButton"), 1);
    EXPECT_FALSE(app.IsShown("editButton"));
    EXPECT_FALSE(app.IsShown("profileLoad"));
    EXPECT_FALSE(app.Text("introductionComment").isEmpty());
}

TEST_F(PlayerProfile, OnlyFriendsGetTheButtonsAndOnlyOneselfTheEditButton)
{
    OpenProfile(u"poppy_p"_s);
    EXPECT_FALSE(app.IsShown("buttonsOwner")) << "A follower is no friend.";
    EXPECT_TRUE(app.IsShown("messageButton"));
    // The first profile is put away before the next one opens, so that the checks below read the
    // player's own page.
    app.SwipeDown();

    ui::PlayerProfileParam own;
    own.Player = application::ApplicationMemoryCache::CurrentPlayer();
    own.RelationShip = PlayerRelationShip::MySelf;
    app.OpenAsGlobal(ui::PlayerProfileParam::PanelName, u"SlideUp"_s, own);
    EXPECT_TRUE(app.IsShown("editButton"));
    // The name is streamed into the failure text because all four checks share one line.
    for (const char* hidden : {"messageButton", "heartIconButton", "blockMenuButton", "buttonsOwner"}) {
        EXPECT_FALSE(app.IsShown(hidden)) << hidden;
    }
}

TEST_F(PlayerProfile, MessagingAPlayerWhoBlocksOrIsBlockedSendsNothing)
{
    for (const auto& [kemuId, message] :
         {std::pair{u"gaz_tops"_s, u"You can't message this\u00A0player."_s},
          std::pair{u"cody_cork"_s, u"You can't message a player you've\u00A0blocked."_s}}) {
        OpenProfile(kemuId);
        app.Tap("messageButton");
        EXPECT_EQ(app.DismissMessage(), message);
        app.SwipeDown();
    }
    // Counted after the loop, so zero covers both players. Both names are checked because a room
    // can be looked up or newly created.
    EXPECT_EQ(sandbox.CountReceived(u"GetPrivateChatRoom"_s), 0);
    EXPECT_EQ(sandbox.CountReceived(u"CreateChatRoom"_s), 0);
}

TEST_F(PlayerProfile, TheReportPageIsOpenedInThePlayersLanguageFromTheBlockMenu)
{
    OpenProfile(u"poppy_p"_s);
    OpenBlockMenuAndTap("playerReportButton");
    EXPECT_FALSE(app.IsShown("blockMenu"));
    // ASSERT rather than EXPECT, because front() on an empty list below would be undefined
    // behaviour.
    ASSERT_EQ(OpenedPages().size(), 1);
    EXPECT_TRUE(OpenedPages().front().path().contains(u"/en/"_s))
        << OpenedPages().front().toString().toStdString();
}

TEST_F(PlayerProfile, ADoubleTapOnMessageEntersOneRoom)
{
    OpenProfile(u"mika_t20"_s);
    // The room's answer waits until both taps are in, however quickly the server would answer.
    sandbox.Hold(u"GetPrivateChatRoom"_s);
    // While the answer is held, a tap that waits for requests would not get past the first one,
    // and the second tap would come too late to test anything.
    app.SetWaitsForRequests(false);
    app.Tap("messageButton");
    app.Tap("messageButton");
    sandbox.Release();
    app.SetWaitsForRequests(true);
    app.WaitFor("PanelChatMessage");
    app.Settle();
    EXPECT_EQ(sandbox.CountReceived(u"GetPrivateChatRoom"_s), 1);
    // At most one, as zero is also right when the lookup already finds a room.
    EXPECT_LE(sandbox.CountReceived(u"CreateChatRoom"_s), 1);
    EXPECT_FALSE(app.IsShown("PanelPlayerProfile"));
}

TEST_F(PlayerProfile, ABlockIsConfirmedReportedAndUndoneAtOnce)
{
    const int kenji = PlayerId(u"kenji_501"_s);
    OpenTelling(u"kenji_501"_s, PlayerRelationShip::None);
    OpenBlockMenuAndTap("playerBlockButton");
    // Blocking asks first, and this tap gives the consent that sends the request.
    app.Tap("positiveButton");
    EXPECT_EQ(app.DismissMessage(), u"You've blocked this\u00A0player."_s);
    EXPECT_FALSE(app.IsShown("PanelPlayerProfile"));
    // The whole list is compared, so a second call would fail as well. The outer parentheses keep
    // the macro from splitting its argument at the comma inside the braces.
    EXPECT_EQ(told, (decltype(told){{kenji, PlayerRelationShip::Blocking}}));

    // Opened again as Blocking because the panel goes by the relationship in its parameter, and
    // the callback merely writes the change down.
    OpenTelling(u"kenji_501"_s, PlayerRelationShip::Blocking);
    OpenBlockMenuAndTap("playerBlockButton");
    EXPECT_EQ(app.DismissMessage(), u"You've unblocked this\u00A0player."_s) << "No question first.";
    // The block's entry is still in front, so the unblock is looked for at the end of the list.
    EXPECT_EQ(told.back(), std::pair(kenji, PlayerRelationShip::None));
    EXPECT_EQ(sandbox.CountReceived(u"Block"_s), 1);
    EXPECT_EQ(sandbox.CountReceived(u"Unblock"_s), 1);
}

TEST_F(PlayerProfile, ARefusedBlockKeepsTheProfileOpenAndTellsTheOpenerNothing)
{
    OpenTelling(u"kenji_501"_s, PlayerRelationShip::None);
    // The refusal must be set up before the tap that sends the request. Its code selects the
    // message expected below.
    sandbox.Fail(u"Block"_s, u"AlreadyBlockedPlayer"_s);
    OpenBlockMenuAndTap("playerBlockButton");
    app.Tap("positiveButton");
    EXPECT_EQ(app.DismissMessage(), u"You've already blocked this\u00A0player."_s);
    EXPECT_TRUE(app.IsShown("PanelPlayerProfile"));
    EXPECT_FALSE(app.IsShown("blockMenu"));
    // The callback reports changes the server accepted, so a refusal must leave the opener's view
    // of the relationship alone.
    EXPECT_TRUE(told.empty());
}

TEST_F(PlayerProfile, AFailedLoadShowsNothingOfThePreviousPlayerAndARetryLoadsIt)
{
    OpenFriendProfile(u"jordan_t20"_s);
    // Kept to prove later that the second player's field does not still show the first player's
    // text.
    const QString jordansLocation = app.Text("playLocation");
    app.SwipeDown();

    // This failure is spent on one load: the retry below succeeds although nothing clears it.
    sandbox.Fail(u"GetPlayerProfile"_s, u"RDBError"_s);
    OpenFriendProfile(u"sakura88"_s);
    app.DismissMessage();
    EXPECT_TRUE(app.IsShown("profileLoad/failedState"));
    EXPECT_FALSE(app.IsShown("profileFields"));

    app.Tap("profileLoad/failedState");
    EXPECT_TRUE(app.IsShown("profileFields"));
    EXPECT_NE(app.Text("playLocation"), jordansLocation);
}

TEST_F(PlayerProfile, ALateAnswerForAnEarlierPlayerDrawsNothing)
{
    // The 1 limits the hold to one request, so Jordan's answer is kept back while Sakura's comes
    // through.
    sandbox.Hold(u"GetPlayerProfile"_s, 1);
    app.SetWaitsForRequests(false);
    OpenFriendProfile(u"jordan_t20"_s);
    // Jordan's request must have arrived before the second profile opens, or the hold could catch
    // Sakura's request instead.
    WaitUntil([this] { return sandbox.CountReceived(u"GetPlayerProfile"_s) == 1; });
    OpenFriendProfile(u"sakura88"_s);
    app.WaitFor("profileFields");
    // Read before the held answer is let go, so that it can serve as the expected text afterwards.
    const QString sakurasComment = app.Text("introductionComment");

    sandbox.Release(u"GetPlayerProfile"_s);
    app.SetWaitsForRequests(true);
    // Gives the late answer time to be handled. Without it the checks could pass before anything
    // had a chance to be drawn.
    app.Settle();
    EXPECT_EQ(app.Text("head/txtName"), u"さくら"_s);
    EXPECT_EQ(app.Text("introductionComment"), sakurasComment);
}

TEST_F(PlayerProfile, TheFieldsLoadUnderTheIndicatorAndFailInViewMovingTheButtonsByTheNoticeAlone)
{
    // Maps the item's top left corner to the scene, so items with different parents can be
    // compared.
    const auto placeOf = [this](const char* name) { return app.Item(name).mapToScene({}); };
    // The order matters: the first two stand above the notice and the last two below it, which the
    // index check further down relies on.
    const std::array shown{"statistics", "rank", "messageButton", "buttonsOwner"};
    OpenFriendProfile(u"jordan_t20"_s);
    std::vector<QPointF> places;
    for (const char* name : shown) {
        places.push_back(placeOf(name));
    }
    app.SwipeDown();

    sandbox.Hold(u"GetPlayerProfile"_s, 1);
    app.SetWaitsForRequests(false);
    OpenFriendProfile(u"jordan_t20"_s);
    // Two, because the opening that measured the places already sent one.
    WaitUntil([this] { return sandbox.CountReceived(u"GetPlayerProfile"_s) == 2; });
    EXPECT_TRUE(app.IsShown("PanelLoadingModal/spinner"))
        << "In view, over the figures that came with the player.";
    EXPECT_FALSE(app.IsShown("PanelPlayerProfile/loadingState"));
    sandbox.Release(u"GetPlayerProfile"_s);
    app.SetWaitsForRequests(true);
    app.Settle();
    app.SwipeDown();

    sandbox.Fail(u"GetPlayerProfile"_s, u"RDBError"_s);
    OpenFriendProfile(u"jordan_t20"_s);
    app.DismissMessage();
    // The buttons should move by the notice's height plus one gap, and by nothing else.
    const double notice = app.Item("profileLoad").height() + ui::Theme::Space16;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // For example, "rank" has index 1 and must keep its y, while "messageButton" has index 2
        // and must stand lower by the notice. The y check allows half a pixel for rounding, the x
        // check allows nothing.
        const bool below = i >= 2;
        EXPECT_EQ(placeOf(shown.at(i)).x(), places.at(i).x()) << shown.at(i);
        EXPECT_NEAR(placeOf(shown.at(i)).y(), places.at(i).y() + (below ? notice : 0), 0.5)
            << shown.at(i) << (below ? " moves down by the notice alone." : " stays where it stands.");
    }
    EXPECT_LT(placeOf("profileLoad/failedState").y(), placeOf("messageButton").y());
}

TEST_F(PlayerProfile, ABlankProfileSaysSoAboveItsDashes)
{
    OpenProfile(u"rookie_01"_s);
    EXPECT_TRUE(
        app.Texts("profileBlank").contains(u"This player hasn't filled in any of these details\u00A0yet."_s));
    EXPECT_FALSE(app.IsShown("profileLoad")) << "Nothing failed.";
    // Scene y grows downwards, so the smaller value is the higher item.
    EXPECT_LT(app.Item("profileBlank").mapToScene({}).y(), app.Item("profileFields").mapToScene({}).y());
    for (const char* field :
         {"playLocation", "onlineTime", "dartsHistory", "favoriteMaker", "favoriteGame", "favoriteTarget"}) {
        EXPECT_TRUE(app.Texts(field).contains(u"----"_s)) << field;
    }
    EXPECT_FALSE(app.IsShown("introductionCommentOwner"));
}

// Runs the same journey in a window of 360 by 640, where text and notices have little room.
class NarrowPlayerProfile : public RecordsJourney
{
protected:
    NarrowPlayerProfile() : RecordsJourney({360, 640}) {}
};

TEST_F(NarrowPlayerProfile, FieldsThatFailedToLoadSaySoInViewWithTheirRetry)
{
    sandbox.Fail(u"GetPlayerProfile"_s, u"RDBError"_s);
    OpenFriendProfile(u"jordan_t20"_s);
    app.DismissMessage();
    const QQuickItem& notice = app.Item("profileLoad/failedState");
    const QQuickItem& page = app.Item("PanelPlayerProfile/scroller");
    // Both rectangles are brought into scene coordinates, since contains() means nothing between
    // two items' local ones. The scroller's own bounds are the part in view, not the length of its
    // content.
    const QRectF shown = page.mapRectToScene(page.boundingRect());
    const QRectF area = notice.mapRectToScene(notice.boundingRect());
    EXPECT_TRUE(shown.contains(area))
        << "Seen without scrolling, from " << area.top() << " to " << area.bottom();
    EXPECT_TRUE(app.Texts("profileLoad/failedState").contains(u"Try again"_s));

    app.Tap("profileLoad/failedState");
    EXPECT_TRUE(app.IsShown("profileFields"));
    EXPECT_FALSE(app.IsShown("profileLoad"));
}

TEST_F(NarrowPlayerProfile, TheLongestNameAndPublicIdShowWhole)
{
    // The ID is looked up under the old public id, before the change takes effect. Afterwards the
    // player can be found only under the new one, which is why the next call uses it. A run of "m"
    // is among the widest texts in a proportional font.
    sandbox.Control(u"changePlayer"_s, {{"id", PlayerId(u"minjun_k"_s)},
                                        {"player_name", "Maximiliansworth"},
                                        {"kemu_id", "mmmmmmmmmmmmmmmm"}});
    OpenFriendProfile(u"mmmmmmmmmmmmmmmm"_s);
    for (const char* text : {"head/txtName", "head/txtKemuId"}) {
        // Qt sets "truncated" on a text item that had to cut or elide its content.
        EXPECT_FALSE(app.Item(text).property("truncated").toBool()) << text;
    }
}

} // namespace
} // namespace kemu::test
