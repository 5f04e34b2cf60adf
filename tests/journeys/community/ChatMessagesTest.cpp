/*
 * Drives the chat between the demo player and others through a sandbox that plays the server, to
 * show that each message appears exactly as often as it was posted. A line can reach the room by a
 * page read, by a push over the live channel or as the answer to a send, and these overlap. The
 * helpers therefore hold and release requests, move the server's clock, and cut the channel to
 * force a given order. Further tests cover the drawing of long texts, scrolling, toasts and unread
 * badges. Held operations must be released before the app waits for requests again.
 */
#include "application/NotificationCenterHolder.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/LocalizeKey.h"
#include "foundation/localization/LocalizedString.h"
#include "platform/AppEvents.h"
#include "platform/Checked.h"
#include "storage/preferences/InMemoryNewsRepository.h"
#include "support/app/Journey.h"
#include "support/platform/Waiting.h"
#include "support/ui/ItemQuery.h"

#include <QAbstractItemModel>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace kemu::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr int Jordan = 32;
/// Jordan's room with the demo player.
constexpr int JordanRoom = 1;
/// However long a message is, the list draws it in texts of at most this many lines.
constexpr int MostLinesInAText = 12;

class ChatMessages : public Journey
{
protected:
    explicit ChatMessages(QSize size = app::Application::DefaultSize) : Journey(size)
    {
        // The start-up connects the live channel, as the app does.
        SignInAs(DemoAccount);
        // Has to come before the restart. With the largest int remembered, no news id can be
        // higher.
        storage::InMemoryNewsRepository::RememberIfNew({std::numeric_limits<int>::max()});
        app.Restart();
        app.WaitFor("PanelDashBoard");
        app.Tap("buttonMessage");
        app.WaitFor("PanelChatRoomList/room");
    }

    // Waits for a drawn line, so callers may rely on the first page being there. It can't be used
    // while that page is held.
    void OpenJordan()
    {
        app.Tap("room=Jordan");
        app.WaitFor("PanelChatMessage/line");
    }

    void Chat(int from, const QString& content)
    {
        sandbox.Control(u"chat"_s, {{"from", from}, {"to", DemoAccount.MainPlayer155}, {"content", content}});
    }

    /// Runs the service's clock this far ahead of the device's, behind when negative.
    void SetServerAhead(std::chrono::milliseconds ahead)
    {
        sandbox.Control(u"setClock"_s, {{"ahead", ahead.count()}});
    }

    /// Opens Jordan's room, and lets `meanwhile` happen while its first page is held: before the server
    /// reads the page, or after. What else is held stays so.
    void OpenJordanWhile(bool pageReadFirst, const std::function<void()>& meanwhile)
    {
        // Taken before the tap, so that the wait below is for this opening's own request: with 3
        // received so far it waits for the fourth. Loops that open the room repeatedly depend on
        // it.
        const int asked = sandbox.CountReceived(u"view_chat_messages"_s);
        // Decides what the page holds. With true the server has read it already, and what happens
        // meanwhile comes by push alone; with false it reads on release, so the same line comes by
        // page and by push.
        sandbox.Control(u"hold"_s, {{"operation", "view_chat_messages"}, {"afterExecuting", pageReadFirst}});
        // The request is held, so a tap that waited for it to end would never get to `meanwhile`.
        app.SetWaitsForRequests(false);
        app.Tap("room=Jordan");
        app.WaitUntil([&] { return sandbox.CountReceived(u"view_chat_messages"_s) == asked + 1; });
        meanwhile();
        // What the channel brings meanwhile arrives before the page.
        app.Settle();
        // Names the operation, since a bare release would also let go of pushes or answers that
        // the caller still holds.
        sandbox.Release(u"view_chat_messages"_s);
        app.SetWaitsForRequests(true);
        app.WaitFor("PanelChatMessage/line");
        app.Settle();
    }

    /// A line of the partner that the channel delivers while no room is open.
    void ChatAndSeeItsToast(const QString& content)
    {
        Chat(Jordan, content);
        app.WaitFor("toast");
        // Waiting until it has gone keeps a later wait for a toast from being met by this one.
        app.WaitUntilGone("toast");
    }

    /// The app goes to the background, which drops the live channel, and comes back, which connects it
    /// again; `meanwhile` happens in the background.
    void AwayAndBack(const std::function<void()>& meanwhile = [] {})
    {
        AppEvents::Instance().NotifyFocus(false);
        meanwhile();
        AppEvents::Instance().NotifyFocus(true);
        AwaitChannel();
    }

    void AwaitChannel()
    {
        // Enough after a return from the background, where the old channel is already down. After
        // a cut by the server use AwaitChannelAfter(), as the old connection may still look alive.
        app.WaitUntil([] { return application::NotificationCenterHolder::Center()->IsConnecting(); });
        app.Settle();
    }

    /// Waits for the channel to connect again, after `attempts` handshakes so far.
    void AwaitChannelAfter(std::size_t attempts)
    {
        app.WaitUntil([&] {
            // The connection state alone could still describe the channel that is about to drop,
            // so a handshake beyond the earlier count is required too.
            return sandbox.LiveAttempts().size() > attempts &&
                   application::NotificationCenterHolder::Center()->IsConnecting();
        });
        app.Settle();
    }

    /// The server drops the live channel, which connects again by itself.
    void Reconnect()
    {
        // Counted before the cut. Read afterwards, it could already include the new handshake, and
        // the wait would then look for one more.
        const std::size_t attempts = sandbox.LiveAttempts().size();
        sandbox.Control(u"cutLive"_s);
        AwaitChannelAfter(attempts);
    }

    /// The texts of Jordan's room as the server holds them, oldest first.
    QStringList ServerPosts()
    {
        QStringList posts;
        for (const Json& post : sandbox.Control(u"chatPosts"_s, {{"room", JordanRoom}})) {
            posts << QString::fromStdString(post.at("content").get<std::string>());
        }
        return posts;
    }

    /// The texts of the messages that the room's list holds, oldest first, those out of view too.
    QStringList Shown()
    {
        // Reads the list's model instead of its drawn items, because the view creates items just
        // for the part near the screen. With no such model the result is empty.
        const auto* rows = qobject_cast<QAbstractItemModel*>(
            app.Item("PanelChatMessage/messages").property("model").value<QObject*>());
        if (rows == nullptr) {
            return {};
        }
        // The model gives role numbers with their names; key() searches the other way, from the
        // name to the number that data() needs.
        const QHash<int, QByteArray> roles = rows->roleNames();
        QStringList shown;
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex line = rows->index(row, 0);
            // A long message takes several lines, of which the first opens its bubble.
            if (!line.data(roles.key("isSeparator")).toBool() &&
                line.data(roles.key("opensBubble")).toBool()) {
                shown << line.data(roles.key("text")).toString();
            }
        }
        return shown;
    }

    /// Pulls at the top until the room's start shows.
    void PullAllOlderPages()
    {
        // Stops when a pull asks for nothing more. The -1 differs from every count, so at least
        // one pull happens: with 1 request so far, a pull that makes it 2 leads to another, and
        // one that leaves it at 2 ends the loop.
        for (int asked = -1; asked != sandbox.CountReceived(u"view_chat_messages"_s);) {
            asked = sandbox.CountReceived(u"view_chat_messages"_s);
            PullAtTop();
            app.Settle();
        }
    }

    void LeaveRoom()
    {
        app.Tap("PanelChatMessage/buttonBack");
        app.WaitUntilGone("PanelChatMessage/line");
    }

    int MessageCount()
    {
        return app.Count("PanelChatMessage/myMessage") + app.Count("PanelChatMessage/theirMessage");
    }
    QStringList Lines() { return app.Texts("PanelChatMessage/messages"); }
    // Counts drawn lines that equal the text as a whole, so "Right" doesn't count "Right, twice".
    // For a message drawn in pieces use ShowsPartOf().
    int CountOf(const QString& text) { return static_cast<int>(Lines().count(text)); }
    /// Whether a line of the message is on show: a long one is drawn in pieces.
    bool ShowsPartOf(const QString& message)
    {
        // A Windows break is drawn as the one break it is.
        const QString drawn = QString(message).replace(u"\r\n"_s, u"\n"_s);
        return std::ranges::any_of(Lines(), [&](const QString& line) {
            // Empty lines are left out because every string contains the empty one. The size check
            // spares the search where the line is too long to be a part.
            return !line.isEmpty() && line.size() <= drawn.size() && drawn.contains(line);
        });
    }
    /// On screen: the list makes and reuses its lines in any order.
    qreal Top(const QString& text) { return app.Item(u"PanelChatMessage/line="_s + text).mapToScene({}).y(); }

    void Send(const QString& text)
    {
        app.Fill("inputMessage", text);
        app.Tap("buttonSend");
    }

    void PullAtTop()
    {
        // Jumps to the first loaded line, so that the drag pulls beyond the top edge instead of
        // merely scrolling through what is there.
        QMetaObject::invokeMethod(&app.Item("PanelChatMessage/messages"), "positionViewAtBeginning");
        app.Drag("PanelChatMessage/messages", {0, 300});
    }

    /// Whether the list draws at least one line in its view.
    bool DrawsLines()
    {
        const QQuickItem& list = app.Item("PanelChatMessage/messages");
        // View and lines are both mapped to the scene, as their own coordinates have different
        // origins.
        const QRectF view = list.mapRectToScene(QRectF(0, 0, list.width(), list.height()));
        // Each line on show, whatever its place in the list.
        for (const QQuickItem* line : FindItems(*app.Window().contentItem(), u"PanelChatMessage/line")) {
            if (line->mapRectToScene(QRectF(0, 0, line->width(), line->height())).intersects(view)) {
                return true;
            }
        }
        return false;
    }

    /// Each message line on show draws its text inside its bubble, and its bubble inside the line, so that
    /// nothing spills over the lines around it; no text item holds more than a few lines.
    void ExpectTextsInsideTheirBubbles(const std::string& context)
    {
        // Counts the lines examined, so that an empty view fails at the end instead of passing
        // without a check.
        int checked = 0;
        for (QQuickItem* line : FindItems(*app.Window().contentItem(), u"PanelChatMessage/line")) {
            const auto texts = FindItems(*line, u"messageText");
            // A line without message text has no bubble to measure.
            if (texts.empty()) {
                continue;
            }
            const QQuickItem& text = *texts.front();
            const QQuickItem& bubble = *text.parentItem();
            const QRectF lineRect = line->mapRectToScene(QRectF(0, 0, line->width(), line->height()));
            const QRectF bubbleRect = bubble.mapRectToScene(QRectF(0, 0, bubble.width(), bubble.height()));
            // Uses the size of the painted text, not that of the item, since text may paint beyond
            // the item that holds it.
            const QRectF textRect = text.mapRectToScene(QRectF(0, 0, text.property("contentWidth").toReal(),
                                                               text.property("contentHeight").toReal()));
            const std::string shown = text.property("text").toString().left(20).toStdString();
            // Half a pixel of slack on each side absorbs rounding in the text's measured size; the
            // bubble gets none against its line.
            EXPECT_TRUE(bubbleRect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(textRect))
                << context << ": " << shown << " drawn at " << textRect.top() << " to " << textRect.bottom()
                << " in a bubble from " << bubbleRect.top() << " to " << bubbleRect.bottom();
            EXPECT_TRUE(lineRect.contains(bubbleRect)) << context << ": " << shown;
            EXPECT_LE(text.property("lineCount").toInt(), MostLinesInAText) << context << ": " << shown;
            ++checked;
        }
        EXPECT_GT(checked, 0) << context;
    }

    static QString ErrorText(const QString& key) { return LocalizedString::Get(Table::Error, key); }
};

TEST_F(ChatMessages, AMessageWithLineBreaksStaysInsideItsBubble)
{
    OpenJordan();
    // Short lines, a run of empty ones, Windows breaks with one at the very end, and 300 lines:
    // 299 times "x" with a break, then a last "x". At 12 lines a text the 300 need at least 25
    // texts.
    for (const QString& text : {u"three\nshort\nlines"_s, u"a\n\n\n\n\nb"_s, u"one\r\ntwo\r\n"_s,
                                QString(u"x\n"_s).repeated(299) + u"x"_s}) {
        Chat(Jordan, text);
        // Any drawn piece will do, since the 300 lines can't be in view together.
        app.WaitUntil([&] { return ShowsPartOf(text); });
        app.Settle();
        const std::string context = QString(text).replace(u'\n', u'|').left(24).toStdString();
        ExpectTextsInsideTheirBubbles(context);
        // Through the 300 lines and back.
        for (const qreal flick : {600, 600, -600, -600}) {
            app.Flick("PanelChatMessage/messages", {0, flick});
            app.Settle();
            ExpectTextsInsideTheirBubbles(context + " after a flick");
        }
    }
}

TEST_F(ChatMessages, TheNewestIsInViewAndAPullBringsTheElevenOlderWithTheirDays)
{
    OpenJordan();
    const QQuickItem& list = app.Item("PanelChatMessage/messages");
    // The room opens at its newest message, at the bottom of the list.
    EXPECT_TRUE(list.property("atYEnd").toBool());
    const int first = MessageCount();
    ASSERT_GE(first, 1);

    PullAtTop();
    app.Settle();
    // One request opened the room and the pull made the second, which brings the eleven older
    // messages. The first page therefore held 20 of the 31.
    EXPECT_EQ(sandbox.CountReceived(u"view_chat_messages"_s), 2);
    EXPECT_GT(app.Count("PanelChatMessage/dateSeparator"), 0);
    // The origin of a list can move when rows are added above, so the distance from the top is the
    // difference of the two. Zero would mean that the view had jumped to the oldest line.
    EXPECT_GT(list.property("contentY").toReal() - list.property("originY").toReal(), 0)
        << "The messages seen before the pull stay in view.";
    PullAtTop();
    EXPECT_EQ(sandbox.CountReceived(u"view_chat_messages"_s), 2) << "All 31 are there.";
}

/// 3,000 wide letters, 600 family emoji of seven code points each, and 20,000 Japanese characters without a
/// space.
const QStringList LongMessages{
    QString(3000, u'W'), QString(u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s).repeated(600),
    QString(u"吾輩は猫である名前はまだ無いどこで生れたかとんと見当がつかぬ"_s).repeated(667)};

TEST_F(ChatMessages, LongMessagesAmongShortOnesLeaveLinesInViewAtEitherEnd)
{
    OpenJordan();
    // The short message at the end shows that the list still finds its place after rows of very
    // different heights.
    for (const QString& text : LongMessages + QStringList{u"Short again"_s}) {
        Chat(Jordan, text);
        app.WaitUntil([&] { return ShowsPartOf(text); });
        app.Settle();
        EXPECT_TRUE(DrawsLines()) << "after a message of " << text.size() << " units";
        ExpectTextsInsideTheirBubbles("after a message of " + std::to_string(text.size()) + " units");
    }
    app.Tap("PanelChatMessage/buttonBack");
    app.WaitUntilGone("PanelChatMessage/line");

    // A room that starts with them, opened at its end and then dragged to its start.
    for (const QString& text : LongMessages + QStringList{u"One"_s, u"Two"_s, u"Three"_s}) {
        Chat(RivalAccount.MainPlayer155, text);
    }
    app.Settle();
    // Goes back to the home screen and opens the room list anew before choosing the room that the
    // messages went to.
    app.Tap("PanelChatRoomList/buttonBack");
    app.Tap("buttonMessage");
    app.Tap("room=Mika");
    app.WaitFor("PanelChatMessage/line");
    app.Settle();
    EXPECT_TRUE(DrawsLines()) << "at the end";
    // The limit of 400 ends the loop should the list never report its start. The assertion inside
    // stops at the first blank view, so the message tells how many flicks it took.
    for (int drag = 0; drag < 400 && !app.Item("PanelChatMessage/messages").property("atYBeginning").toBool();
         ++drag) {
        app.Flick("PanelChatMessage/messages", {0, 600});
        app.Settle();
        ASSERT_TRUE(DrawsLines()) << "after " << drag + 1 << " flicks towards the start";
    }
    EXPECT_TRUE(ShowsPartOf(LongMessages.front()));
    ExpectTextsInsideTheirBubbles("at the start");
}

TEST_F(ChatMessages, AVeryLongMessageCanBeReadFromItsFirstCharacterToItsLast)
{
    const QString text =
        QString(u"吾輩は猫である名前はまだ無いどこで生れたかとんと見当がつかぬ"_s).repeated(667);
    OpenJordan();
    // The two marks make the ends recognisable once the message is cut into pieces. In between lie
    // 667 repeats of 30 characters, so the whole message has 7 + 20,010 + 5 = 20,022.
    Chat(Jordan, u"Start: "_s + text + u" :End"_s);
    app.WaitUntil([&] {
        // A piece that ends with the mark proves that the last character is drawn, not just some
        // middle part of the message.
        return std::ranges::any_of(Lines(), [](const QString& line) { return line.endsWith(u" :End"_s); });
    });
    app.Settle();
    ExpectTextsInsideTheirBubbles("at its end");

    const auto startShown = [&] {
        return std::ranges::any_of(Lines(),
                                   [](const QString& line) { return line.startsWith(u"Start: "_s); });
    };
    // Scrolls up until the piece with the opening mark appears; the limit keeps a message whose
    // start never shows from looping without end.
    for (int flick = 0; flick < 400 && !startShown(); ++flick) {
        app.Flick("PanelChatMessage/messages", {0, 600});
        app.Settle();
        ASSERT_TRUE(DrawsLines()) << "after " << flick + 1 << " flicks towards its start";
    }
    EXPECT_TRUE(startShown());
    ExpectTextsInsideTheirBubbles("at its start");
}

/// On the narrowest phone.
class NarrowChatMessages : public ChatMessages
{
protected:
    NarrowChatMessages() : ChatMessages({360, 640}) {}
};

TEST_F(NarrowChatMessages, EachTimeStaysUnderTheOuterEdgeOfItsOwnBubbleAfterScrollingAway)
{
    OpenJordan();
    PullAtTop();
    app.Settle();
    // Scrolls away towards the older lines, then twice as many flicks back below, so the view
    // returns to the newest ones. Lines are reused on the way, and a reused one must not keep the
    // place of its former time.
    for (int flick = 0; flick < 6; ++flick) {
        app.Flick("PanelChatMessage/messages", {0, 500});
        app.Settle();
    }
    for (int flick = 0; flick < 12; ++flick) {
        app.Flick("PanelChatMessage/messages", {0, -500});
        app.Settle();
    }
    const qreal windowWidth = app.Window().width();
    int checked = 0;
    // Each line on show, whatever its place in the list.
    for (QQuickItem* line : FindItems(*app.Window().contentItem(), u"PanelChatMessage/line")) {
        const auto part = [line](QStringView name) {
            const auto found = FindItems(*line, name);
            // Gives null when the part is missing and also when it occurs twice, so the assertions
            // below catch a line with two times as well.
            return found.size() == 1 ? found.front() : nullptr;
        };
        if (part(u"dateSeparator") != nullptr) {
            continue;
        }
        const bool mine = part(u"myMessage") != nullptr;
        const QQuickItem* bubble = part(mine ? u"myMessage" : u"theirMessage");
        const QQuickItem* time = part(u"messageTime");
        ASSERT_NE(bubble, nullptr);
        ASSERT_NE(time, nullptr);
        const std::string text = TextsOf(*line).join(u" | "_s).toStdString();
        const QRectF bubbleRect = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
        const QRectF timeRect = time->mapRectToScene(QRectF(0, 0, time->width(), time->height()));
        // The time begins exactly where the bubble ends. Its outer edge is the right one for my
        // own messages and the left one for the partner's.
        EXPECT_DOUBLE_EQ(timeRect.top(), bubbleRect.bottom()) << text;
        if (mine) {
            EXPECT_DOUBLE_EQ(timeRect.right(), bubbleRect.right()) << text;
        } else {
            EXPECT_DOUBLE_EQ(timeRect.left(), bubbleRect.left()) << text;
        }
        EXPECT_GE(timeRect.left(), 0);
        EXPECT_LE(timeRect.right(), windowWidth);
        ++checked;
    }
    // Guards against a view with too few message lines for the checks above to mean much.
    EXPECT_GT(checked, 4);
}

TEST_F(ChatMessages, InTraditionalChineseEachTimeSaysMorningOrAfternoonInWords)
{
    LocalizationSettings::SelectLocale(
        Require(LocalizationSettings::AvailableLocales().GetLocale(u"zh-Hant"_s)));
    // Tomorrow by the service's clock, so that both lines are the room's newest and in view.
    const DateTime tomorrow = DateTime::UtcNow().Date().AddDays(1);
    for (const auto& [at, content] : {std::pair{9h + 5min, u"早安"_s}, std::pair{14h + 42min, u"午安"_s}}) {
        // The quoted T and Z are literal characters, which makes this a UTC timestamp for the
        // service's clock.
        const QString now = tomorrow.Add(at).ToString(u"yyyy-MM-dd'T'HH:mm:ss'Z'");
        sandbox.Control(u"setClock"_s, {{"now", now.toStdString()}});
        Chat(Jordan, content);
    }
    // Puts the service's clock back in step before the room opens; the two lines keep the times
    // they were posted with.
    sandbox.Control(u"setClock"_s, {{"ahead", 0}});
    OpenJordan();
    app.Settle();

    QStringList times;
    for (const QQuickItem* time : FindItems(*app.Window().contentItem(), u"PanelChatMessage/messageTime")) {
        times.append(time->property("text").toString());
    }
    // The device's zone is UTC.
    EXPECT_THAT(times, IsSupersetOf({u"上午9:05"_s, u"下午2:42"_s}));
    // The hour runs from 1 to 12 without a leading zero and the minutes have two digits: 14:42 has
    // to read 下午2:42, while 下午14:42 or 上午09:05 would not match.
    static const QRegularExpression inWords(u"^[上下]午(1[0-2]|[1-9]):[0-5][0-9]$"_s);
    for (const QString& time : times) {
        EXPECT_TRUE(inWords.match(time).hasMatch()) << time;
    }
}

TEST_F(ChatMessages, ADoubleSendPostsOnceAndKeepsWhatWasTypedMeanwhile)
{
    OpenJordan();
    // Keeps the first send unanswered, so that the second tap and the further typing happen while
    // it is on its way.
    sandbox.Hold(u"PostMessage"_s);
    app.SetWaitsForRequests(false);
    app.Fill("inputMessage", u"Best of five?"_s);
    const QQuickItem& send = app.Item("buttonSend");
    // Worked out once, so that both taps land on the same point although the button is disabled
    // after the first.
    const QPointF centre = send.mapToScene({send.width() / 2, send.height() / 2});
    app.TapAt(centre);
    app.TapAt(centre);
    EXPECT_FALSE(app.IsEnabled("buttonSend"));
    app.Type("inputMessage", u" Or seven"_s);
    sandbox.Release();
    app.SetWaitsForRequests(true);
    app.Settle();

    EXPECT_EQ(sandbox.CountReceived(u"PostMessage"_s), 1);
    EXPECT_EQ(CountOf(u"Best of five?"_s), 1);
    // The answer takes away what was sent and leaves what was typed after it. Clearing the whole
    // field would lose the second part.
    EXPECT_EQ(app.Item("inputMessage").property("text").toString(), u" Or seven"_s);
    EXPECT_TRUE(app.IsEnabled("buttonSend")) << "The button follows the text as it is typed.";
}

TEST_F(ChatMessages, EitherBlockSaysSoAndKeepsTheText)
{
    OpenJordan();
    for (const auto& [code, key] :
         {std::pair{u"BlockedFriendship"_s, LocalizeKey::Error::UnabletoSendMessageYouAreBlocked},
          std::pair{u"BlockingFriendship"_s, LocalizeKey::Error::UnabletoSendMessageBlockingPlayer}}) {
        // Set anew for each send. The two codes stand for a block from either side and must lead
        // to different messages.
        sandbox.Fail(u"PostMessage"_s, code);
        Send(u"Anyone?"_s);
        EXPECT_EQ(app.DismissMessage(), ErrorText(key));
        EXPECT_EQ(app.Item("inputMessage").property("text").toString(), u"Anyone?"_s);
        // A refused message must not stay in the list as if it had been posted.
        EXPECT_EQ(CountOf(u"Anyone?"_s), 0);
    }
}

TEST_F(ChatMessages, ThePartnersLinesArriveOnceAndInOrderDuringTheFirstLoadAndAfter)
{
    sandbox.Hold(u"view_chat_messages"_s);
    app.SetWaitsForRequests(false);
    app.Tap("room=Jordan");
    app.WaitUntil([&] { return sandbox.CountReceived(u"view_chat_messages"_s) == 1; });
    // Posted while the server has not read the page yet, so the line comes both in the page and by
    // push, and must show once.
    Chat(Jordan, u"Are you in?"_s);
    app.Tap("PanelChatMessage/buttonBack");
    EXPECT_TRUE(app.IsShown("PanelChatMessage")) << "Back waits for the first load.";
    sandbox.Release();
    app.SetWaitsForRequests(true);
    app.WaitFor("PanelChatMessage/line");
    app.Settle();
    EXPECT_EQ(CountOf(u"Are you in?"_s), 1);

    Chat(Jordan, u"Board 3."_s);
    app.WaitUntil([&] { return CountOf(u"Board 3."_s) == 1; });
    app.Settle();
    // A smaller y is higher on the screen, so the earlier line stands above the later one.
    EXPECT_LT(Top(u"Are you in?"_s), Top(u"Board 3."_s));
    // Lines for the room that is open belong in the list and must not raise a toast too.
    EXPECT_EQ(app.Count("toast"), 0);
}

TEST_F(ChatMessages, ALineThatArrivesWhileThePageLoadsShowsOnceWhicheverWayTheClocksDiffer)
{
    // The service's clock only moves on: a page that held posts newer than the clock that dates it would
    // prove its Date wrong.
    for (const auto& [ahead, text] :
         {std::pair{-10s, u"Yours is fast"_s}, std::pair{10s, u"Your clock is slow"_s}}) {
        SCOPED_TRACE(text.toStdString());
        SetServerAhead(ahead);
        // Both ways bring the line, and the page dates it by a clock 10 seconds off the device's.
        // Matching the two by the device's own time would show it twice or drop it.
        OpenJordanWhile(false, [&] { Chat(Jordan, text); });
        EXPECT_EQ(CountOf(text), 1);
        LeaveRoom();
    }
}

TEST_F(ChatMessages, ARepeatOfALineSentJustBeforeTheRoomOpenedStaysWhicheverWayTheClocksDiffer)
{
    struct Case
    {
        std::chrono::milliseconds Ahead;
        /// How long before the room opens, by the service's clock, the line was sent first.
        std::chrono::milliseconds Before;
        QString Text;
    };
    for (const auto& [ahead, before, text] : {
             Case{10s, 9s, u"Nine seconds"_s},
             Case{10s, 1750ms, u"Ahead, a moment"_s},
             Case{-10s, 1750ms, u"Behind, a moment"_s},
             Case{0s, 1750ms, u"Together, a moment"_s},
         }) {
        SCOPED_TRACE(text.toStdString());
        // Dates the first sending back by moving the clock: for 10 s ahead and 1,750 ms before,
        // the line is posted at 8.25 s ahead, and the clock then goes on to 10 s.
        SetServerAhead(ahead - before);
        Chat(Jordan, text);
        SetServerAhead(ahead);
        app.WaitFor("toast");
        app.WaitUntilGone("toast");
        // The page was read before the repeat, so it holds the first sending alone and the push
        // brings the second. Taking the push for a copy of the line in the page would leave one
        // instead of two.
        OpenJordanWhile(true, [&] { Chat(Jordan, text); });
        EXPECT_EQ(CountOf(text), 2);
        LeaveRoom();
    }
}

TEST_F(ChatMessages, ADateHeaderThatThePageProvesWrongOrThatIsMissingLeavesEachLineOnceAndARepeatStays)
{
    for (const auto& [header, text] : {
             std::pair{Json{{"ahead", -5'000}}, u"Five seconds behind"_s},
             std::pair{Json{{"ahead", -5 * 3'600'000}}, u"Five hours behind"_s},
             std::pair{Json{{"text", "Mon, 01 Jan 1900 00:00:00 GMT"}}, u"In 1900"_s},
             std::pair{Json{{"text", nullptr}}, u"No date"_s},
             std::pair{Json{{"text", "soon"}}, u"Unreadable"_s},
         }) {
        SCOPED_TRACE(text.toStdString());
        // Sent a moment before the room opens, and again while its page loads: the page holds both.
        SetServerAhead(-1750ms);
        Chat(Jordan, text);
        SetServerAhead(0ms);
        app.WaitFor("toast");
        app.WaitUntilGone("toast");
        sandbox.Control(u"setDateHeader"_s, header);
        OpenJordanWhile(false, [&] { Chat(Jordan, text); });
        // Page and push together bring three copies of two posts, and the one that came twice must
        // be dropped although the header can't be relied on.
        EXPECT_EQ(CountOf(text), 2);
        LeaveRoom();
        // Sent without a value to end the altered header, so that the next row starts from the
        // normal one.
        sandbox.Control(u"setDateHeader"_s);
    }
}

TEST_F(ChatMessages, WhateverTheDateHeaderSaysALineThatArrivesWhileThePageLoadsShowsOnceAndARepeatTwice)
{
    struct Case
    {
        const char* Name;
        Json Header;
    };
    const Case cases[] = {
        {"Right", Json::object()},
        {"FiveSecondsAhead", {{"ahead", 5'000}}},
        {"AMinuteAhead", {{"ahead", 60'000}}},
        {"FiveHoursAhead", {{"ahead", 5 * 3'600'000}}},
        {"ADayAhead", {{"ahead", 24 * 3'600'000}}},
        {"In2038", {{"text", "Tue, 19 Jan 2038 03:14:08 GMT"}}},
        {"In9999", {{"text", "Fri, 31 Dec 9999 23:59:59 GMT"}}},
        {"TokyoTimeMarkedGmt", {{"ahead", 9 * 3'600'000}}},
        {"FiveSecondsBehind", {{"ahead", -5'000}}},
        {"FiveHoursBehind", {{"ahead", -5 * 3'600'000}}},
        {"In1900", {{"text", "Mon, 01 Jan 1900 00:00:00 GMT"}}},
        {"Missing", {{"text", nullptr}}},
        {"Unreadable", {{"text", "soon"}}},
    };
    // Whether the page holds what is sent while it loads, or was read before.
    for (const bool pageReadFirst : {false, true}) {
        for (const auto& [name, header] : cases) {
            // The text carries the row's name and the pass, because the room keeps its messages: a
            // text used again in the second pass would be counted with those of the first.
            const QString once = QString::fromLatin1(name) + (pageReadFirst ? u", read first"_s : QString());
            const QString twice = once + u", twice"_s;
            SCOPED_TRACE(once.toStdString());
            Chat(Jordan, twice);
            app.WaitFor("toast");
            app.WaitUntilGone("toast");
            sandbox.Control(u"setDateHeader"_s, header);
            // One new line and one repeat arrive during the load. Read first, the page holds just
            // the earlier sending and the pushes must add both; otherwise it holds all three and
            // the pushes must add nothing.
            OpenJordanWhile(pageReadFirst, [&] {
                Chat(Jordan, once);
                Chat(Jordan, twice);
            });
            EXPECT_EQ(CountOf(once), 1);
            EXPECT_EQ(CountOf(twice), 2);
            LeaveRoom();
            sandbox.Control(u"setDateHeader"_s);
        }
    }
}

TEST_F(ChatMessages, ADateHeaderAtTheEndOfTheCalendarNeitherStopsTheRoomNorLosesALine)
{
    for (const char* header : {"Wed, 01 Sep 9999 12:00:00 GMT", "Fri, 31 Dec 9999 23:59:59 GMT"}) {
        SCOPED_TRACE(header);
        sandbox.Control(u"setDateHeader"_s, {{"text", header}});
        OpenJordan();
        // The first 15 characters, "Wed, 01 Sep 999" and "Fri, 31 Dec 999", are enough to give
        // each round a text of its own.
        const QString text = QString::fromLatin1(header).left(15);
        // Sent once the room is open, so it arrives by push. It would go missing if times near the
        // end of the calendar made new lines look old.
        Chat(Jordan, text);
        app.WaitUntil([&] { return CountOf(text) == 1; });
        LeaveRoom();
    }
}

TEST_F(ChatMessages, ALineWhosePushComesAfterTheFirstPageShowsOnceAndARepeatStillShows)
{
    struct Case
    {
        /// Sent while the page loads, before the server reads it, and once the page shows.
        int WhileLoading;
        int Later;
        QString Text;
    };
    for (const auto& [whileLoading, later, text] :
         {Case{1, 0, u"Slow push"_s}, Case{2, 0, u"Twice, slowly"_s}, Case{1, 1, u"Again, slowly"_s}}) {
        SCOPED_TRACE(text.toStdString());
        // Holds the pushes beyond the first page. OpenJordanWhile() releases the page request by
        // name and leaves these waiting.
        sandbox.Hold(u"LivePush"_s);
        OpenJordanWhile(false, [&] {
            for (int sent = 0; sent < whileLoading; ++sent) {
                Chat(Jordan, text);
            }
        });
        EXPECT_EQ(CountOf(text), whileLoading) << "The page shows them.";
        for (int sent = 0; sent < later; ++sent) {
            Chat(Jordan, text);
        }
        sandbox.Release(u"LivePush"_s);
        // Pushes come in the order they were made: once the next line shows, the held ones have come.
        const QString next = text + u", and on"_s;
        Chat(Jordan, next);
        app.WaitUntil([&] { return CountOf(next) == 1; });
        app.Settle();
        // For the row with 1 and 1, the page shows one line, then two held pushes arrive: the
        // first repeats the page's line, the second is new, which makes 2.
        EXPECT_EQ(CountOf(text), whileLoading + later);
        LeaveRoom();
    }
}

TEST_F(ChatMessages, ALineSentWhileThePageLoadsWhoseAnswerComesAfterTheFirstPageShowsOnce)
{
    const QString text = u"Coming over"_s;
    sandbox.Hold(u"view_chat_messages"_s);
    // The server stores the post at once and holds back just the answer, so the page can contain a
    // message whose sending the app still counts as open.
    sandbox.Control(u"hold"_s, {{"operation", "PostMessage"}, {"afterExecuting", true}});
    app.SetWaitsForRequests(false);
    app.Tap("room=Jordan");
    app.WaitUntil([&] { return sandbox.CountReceived(u"view_chat_messages"_s) == 1; });
    Send(text);
    app.WaitUntil([&] { return sandbox.CountReceived(u"PostMessage"_s) == 1; });
    sandbox.Release(u"view_chat_messages"_s);
    app.WaitFor("PanelChatMessage/line");
    app.Settle();
    ASSERT_EQ(CountOf(text), 1) << "The page holds the post; its answer is still on its way.";
    sandbox.Release(u"PostMessage"_s);
    app.SetWaitsForRequests(true);
    app.Settle();
    // The late answer has to be matched with the line from the page instead of adding a second
    // one.
    EXPECT_EQ(CountOf(text), 1);
    EXPECT_EQ(app.Item("inputMessage").property("text").toString(), QString());

    Send(text);
    app.Settle();
    EXPECT_EQ(CountOf(text), 2) << "A repeat is a message of its own.";
}

TEST_F(ChatMessages, AfterEachReadTheRoomShowsTheServersNewestPostsEachOnceInTheServersOrder)
{
    struct Case
    {
        const char* Name;
        /// Of the row's own text.
        QString Text;
        // How many posts with exactly this text the server holds at the end. Rows that number
        // their lines expect 0, as "Away 3" is not "Away".
        int Held;
        /// How many of the server's newest posts the room must show at the least; all of them when -1.
        int AtLeast;
        /// Ends in the room, once the room has read what follows the last of it.
        std::function<void(const QString& text)> Happen;
    };
    // Delivered once before the room opens; sent again while its page loads, pushed once the page shows.
    const auto repeatWhosePushComesLate = [&](const QString& text) {
        // The toast proves that the first sending was delivered before the room opened, so the
        // held push belongs to the second one.
        ChatAndSeeItsToast(text);
        sandbox.Hold(u"LivePush"_s);
        OpenJordanWhile(false, [&] { Chat(Jordan, text); });
        sandbox.Release(u"LivePush"_s);
        Chat(Jordan, text + u", and on"_s);
        // The marker follows the held push, so once it shows the late one has been dealt with.
        app.WaitUntil([&] { return CountOf(text + u", and on"_s) == 1; });
    };
    const auto writeInTheBackground = [&](const QString& text, int lines) {
        AwayAndBack([&] {
            for (int line = 0; line < lines; ++line) {
                Chat(Jordan, u"%1 %2"_s.arg(text).arg(line));
            }
        });
    };
    const Case cases[] = {
        {"TheQuestionTwiceEachBetweenTwoReconnects", u"?"_s, 2, 22,
         [&](const QString& text) {
             OpenJordan();
             const int reads = sandbox.CountReceived(u"view_chat_messages"_s);
             for (int line = 0; line < 20; ++line) {
                 Chat(Jordan, u"Leg %1"_s.arg(line));
             }
             app.WaitUntil([&] { return CountOf(u"Leg 19"_s) == 1; });
             app.Settle();
             // Lines that arrive while the room reads ask for one read more between them, not one each.
             EXPECT_LE(sandbox.CountReceived(u"view_chat_messages"_s) - reads, 4);
             // Each round posts one question between two cuts, which makes two questions; with the
             // 20 legs before them the room must show at least 22 posts.
             for (int twice = 0; twice < 2; ++twice) {
                 Reconnect();
                 Chat(Jordan, text);
                 Reconnect();
             }
         }},
        {"TwentyFiveLinesInTheBackground", u"Away"_s, 0, 25,
         [&](const QString& text) {
             OpenJordan();
             // Nothing is pushed while the app is away, and 25 lines are more than the 20 of a
             // first page. The room has to read on until it meets what it already shows, or a gap
             // would remain.
             writeInTheBackground(text, 25);
         }},
        {"FiftyInTheBackgroundWithABreakAfterTwentyFiveAndEveryOlderPagePulled", u"Gone"_s, 0, -1,
         [&](const QString& text) {
             OpenJordan();
             writeInTheBackground(text, 25);
             writeInTheBackground(text + u" again"_s, 25);
             // Two absences of 25 lines leave two places where a gap could stay hidden, so all
             // older pages are pulled and the whole history is compared.
             PullAllOlderPages();
         }},
        {"TwentyOneLinesWhileTheFirstPageLoads", u"Early"_s, 0, 20,
         [&](const QString& text) {
             OpenJordanWhile(false, [&] {
                 // One line more than the page holds. The numbers are padded to three digits,
                 // "Early 001" to "Early 021", and the oldest can reach the room by push alone.
                 for (int line = 1; line <= 21; ++line) {
                     Chat(Jordan, u"%1 %2"_s.arg(text).arg(line, 3, 10, QChar(u'0')));
                 }
             });
         }},
        {"MyLineSentWhileTheChannelIsDownWaitsForItsAnswerAcrossTwoReconnects", u"Mine, the long way"_s, 1, 1,
         [&](const QString& text) {
             OpenJordan();
             const int sent = sandbox.CountReceived(u"PostMessage"_s);
             sandbox.Control(u"hold"_s, {{"operation", "PostMessage"}, {"afterExecuting", true}});
             app.SetWaitsForRequests(false);
             // The channel is down while the app is away. Frame time stands still from here, or the send
             // would time out and go again.
             AppEvents::Instance().NotifyFocus(false);
             Send(text);
             // The free WaitUntil serves here, in contrast to app.WaitUntil, which is used again
             // after the answer has been released.
             test::WaitUntil([&] { return sandbox.CountReceived(u"PostMessage"_s) == sent + 1; });
             const auto reconnect = [&] {
                 // Counted before the focus returns, so that the wait covers a page read after
                 // this reconnect and not an earlier one.
                 const int read = sandbox.CountReceived(u"view_chat_messages"_s);
                 AppEvents::Instance().NotifyFocus(true);
                 test::WaitUntil([&] {
                     return application::NotificationCenterHolder::Center()->IsConnecting() &&
                            sandbox.CountReceived(u"view_chat_messages"_s) > read;
                 });
             };
             reconnect();
             // The room has read the post back while its answer is still on the way.
             test::WaitUntil([&] { return Shown().contains(text); });
             // Drops the channel a second time with the answer still held, so the room reads its
             // own post again before it learns that the send succeeded.
             AppEvents::Instance().NotifyFocus(false);
             reconnect();
             sandbox.Release(u"PostMessage"_s);
             app.SetWaitsForRequests(true);
             app.WaitUntil([&] { return app.Item("inputMessage").property("text").toString().isEmpty(); });
         }},
        {"APushThatComesLateMeetsThePageReadAgainAfterAReconnect", u"Late"_s, 1, 1,
         [&](const QString& text) {
             OpenJordan();
             sandbox.Hold(u"LivePush"_s);
             Chat(Jordan, text);
             // The page read after the reconnect brings the line first; the push released
             // afterwards must then add nothing.
             Reconnect();
             sandbox.Release(u"LivePush"_s);
             Chat(Jordan, text + u", and on"_s);
             app.WaitUntil([&] { return CountOf(text + u", and on"_s) == 1; });
         }},
        {"ASendWhoseAnswerComesBeforeThePage", u"Mine, while it loads"_s, 1, 1,
         [&](const QString& text) {
             ChatAndSeeItsToast(u"Partner, before"_s);
             OpenJordanWhile(false, [&] {
                 Send(text);
                 // The field empties when the send is answered, which here comes before the page.
                 // The page is read on release and contains the same post again.
                 app.WaitUntil(
                     [&] { return app.Item("inputMessage").property("text").toString().isEmpty(); });
             });
         }},
        {"ARepeatOnThePageWhosePushComesAfterIt", u"rep"_s, 2, 2, repeatWhosePushComesLate},
        {"ARepeatOnThePageWhosePushComesAfterItAfterAReconnect", u"rep again"_s, 2, 2,
         [&](const QString& text) {
             AwayAndBack();
             repeatWhosePushComesLate(text);
         }},
        {"ThreeAroundAReconnectJustBeforeTheRoomOpened", u"ok"_s, 3, 3,
         [&](const QString& text) {
             ChatAndSeeItsToast(text);
             AwayAndBack();
             ChatAndSeeItsToast(text);
             // The page, read before the third sending, holds two and the push brings one more.
             // The reconnect in between must not make the two earlier ones look like one delivery.
             OpenJordanWhile(true, [&] { Chat(Jordan, text); });
         }},
        {"ALineWhileThePageLoadsAndARepeatOfOneDeliveredBefore", u"Twice"_s, 2, 3,
         [&](const QString& text) {
             ChatAndSeeItsToast(text);
             // The page holds three posts: the earlier one, "Once", and the repeat. Both pushes
             // are copies, and the repeat must stay apart from the line delivered before the room
             // opened.
             OpenJordanWhile(false, [&] {
                 Chat(Jordan, u"Once"_s);
                 Chat(Jordan, text);
             });
         }},
        {"TheSameOnceThePageWasRead", u"Twice, read first"_s, 2, 3,
         [&](const QString& text) {
             ChatAndSeeItsToast(text);
             OpenJordanWhile(true, [&] {
                 Chat(Jordan, u"Once, read first"_s);
                 Chat(Jordan, text);
             });
         }},
        {"TwoLinesWhileTheAppIsInTheBackground", u"Back soon"_s, 2, 2,
         [&](const QString& text) {
             OpenJordan();
             AwayAndBack([&] {
                 // Identical on purpose: no push arrives, so the page read on return has to supply
                 // both and keep them apart.
                 Chat(Jordan, text);
                 Chat(Jordan, text);
             });
         }},
        {"ADropOfTheChannelInFront", u"Still there?"_s, 2, 2,
         [&](const QString& text) {
             OpenJordan();
             const std::size_t attempts = sandbox.LiveAttempts().size();
             sandbox.Control(u"cutLive"_s);
             // Posted with the channel cut, so the page read after the reconnect may be what
             // brings it; the second one comes over the new channel.
             Chat(Jordan, text);
             // However soon after it was made the connection dropped, it is back in a few seconds.
             AwaitChannelAfter(attempts);
             Chat(Jordan, text);
             app.WaitUntil([&] { return CountOf(text) >= 2; });
         }},
    };
    // The rows share one room and its growing history, so each must use a text of its own and end
    // inside the room, where LeaveRoom() starts.
    for (const auto& [name, text, held, atLeast, happen] : cases) {
        SCOPED_TRACE(name);
        happen(text);
        app.Settle();
        const QStringList posts = ServerPosts();
        const QStringList shown = Shown();
        EXPECT_EQ(posts.count(text), held);
        EXPECT_EQ(shown.count(text), held);
        // The bound is capped by what the server holds, as the room can't show more posts than
        // there are.
        EXPECT_GE(shown.size(), atLeast < 0 ? posts.size() : std::min<qsizetype>(atLeast, posts.size()));
        // Compares with the tail of the server's list: with 60 posts and 25 shown it starts at
        // index 35. A gap, a duplicate or a swapped pair would make the two differ.
        EXPECT_EQ(shown, posts.mid(std::max<qsizetype>(0, posts.size() - shown.size())))
            << shown.size() << " shown of " << posts.size();
        LeaveRoom();
    }
}

TEST_F(ChatMessages, BackInTheRoomListTheRowShowsTheNewestLineOfTheRoom)
{
    OpenJordan();
    Send(u"Double sixteen to win"_s);
    app.Settle();
    LeaveRoom();
    // The row has to follow a message sent from inside the room, and below also one that came by
    // push.
    EXPECT_TRUE(app.Texts("room=Jordan").contains(u"Double sixteen to win"_s));

    OpenJordan();
    Chat(Jordan, u"Nice checkout"_s);
    app.WaitUntil([&] { return CountOf(u"Nice checkout"_s) == 1; });
    LeaveRoom();
    EXPECT_TRUE(app.Texts("room=Jordan").contains(u"Nice checkout"_s));
}

TEST_F(ChatMessages, AnotherRoomToastsAndItsToastOpensThatRoomEmpty)
{
    OpenJordan();
    app.Fill("inputMessage", u"Half-typed"_s);
    Chat(RivalAccount.MainPlayer155, u"Game on?"_s);
    app.WaitFor("toast");
    EXPECT_EQ(CountOf(u"Game on?"_s), 0);
    app.Advance(1s);
    app.Tap("toast");
    app.WaitFor("PanelChatMessage/line");
    EXPECT_EQ(app.Text("PanelChatMessage/txtTitle"), u"Mika"_s);
    // A draft belongs to the room it was typed in and must not follow into the one the toast
    // opens.
    EXPECT_EQ(app.Item("inputMessage").property("text").toString(), QString());
    EXPECT_EQ(CountOf(u"Game on?"_s), 1);
    EXPECT_EQ(CountOf(u"Half-typed"_s), 0);
}

TEST_F(ChatMessages, BackGivesTheToastsBackAndTheRoomsCountIsZeroed)
{
    // Without a badge to begin with, its absence after the visit would prove nothing.
    ASSERT_TRUE(app.IsShown("room=Jordan/unreadBadge"));
    OpenJordan();
    app.Tap("PanelChatMessage/buttonBack");
    app.WaitUntilGone("PanelChatMessage/line");
    EXPECT_FALSE(app.IsShown("room=Jordan/unreadBadge"));
    // Still the one request from opening the list, so the badge was cleared without reading the
    // list again.
    EXPECT_EQ(sandbox.CountReceived(u"ChatRoomList"_s), 1);

    Chat(Jordan, u"Where did you go?"_s);
    // With the room closed its lines must raise toasts again; a room that still counted as open
    // would swallow this one.
    app.WaitFor("toast");
}

TEST_F(ChatMessages, AFailedFirstLoadStillCloses)
{
    sandbox.Fail(u"view_chat_messages"_s, u"RDBError"_s);
    app.Tap("room=Jordan");
    app.DismissMessage();
    app.Tap("PanelChatMessage/buttonBack");
    // Waits for the input field to go, since after the failed load there may be no line whose
    // disappearance could be awaited.
    app.WaitUntilGone("PanelChatMessage/inputMessage");
    Chat(Jordan, u"Hello?"_s);
    app.WaitFor("toast");
}

TEST_F(ChatMessages, ASignInAgainLeavesTheRoomLive)
{
    OpenJordan();
    // Held, so that the line comes only as the new channel delivers it.
    sandbox.Hold(u"LivePush"_s);
    Chat(Jordan, u"Still here"_s);
    // A renewal that signs in again makes a new channel.
    SignInAs(DemoAccount);
    // Raised by hand on the centre in use after the sign-in. The held push can't deliver the line,
    // so it shows that the open room listens to the new channel.
    application::NotificationCenterHolder::Center()->OnReceiveChat.Raise(
        domain::MakePlayer({.ID = Jordan, .NickName = {u"Jordan"_s}}), JordanRoom, u"Still here"_s,
        DateTime::Now());
    app.Settle();
    EXPECT_EQ(CountOf(u"Still here"_s), 1);
    EXPECT_EQ(app.Count("toast"), 0);
}

} // namespace
} // namespace kemu::test
