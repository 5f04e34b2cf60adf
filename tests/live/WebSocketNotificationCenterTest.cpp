/*
 * Checks the notification center from its public side: which pushed messages become chats, when
 * heartbeats go out, and when a lost connection is made again. The fixture connects and starts a
 * heartbeat, then the tests cut, refuse or hang connections at the sandbox and send focus, network
 * and sign-out events. Back-off waits run on the frame clock and are skipped, so minutes of
 * retrying pass quickly, while the server's list of attempts shows what was really tried.
 * Randomness is fixed so that the waits can be compared with exact numbers.
 */
#include "live/WebSocketNotificationCenter.h"

#include "LiveTest.h"
#include "live/WebSocketNotificationCenterFactory.h"
#include "platform/AppEvents.h"
#include "platform/Background.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "platform/WallClock.h"

namespace kemu::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Beats are compared as text, so the order of the keys and the lack of spaces count. Player 2
// gives {"loginPlayerId":2,"deviceId":"phone"}; the device is the one that the tests pass to
// StartHeartBeat.
std::string BeatOf(int playerId)
{
    return R"({"loginPlayerId":)" + std::to_string(playerId) + R"(,"deviceId":"phone"})";
}

/// Every draw in the middle: each wait of the back-off loses a twentieth.
struct MiddleDraws final : IRandomSource
{
    double NextUnit() override { return 0.5; }
};

class NotificationCenter : public LiveTest
{
protected:
    // Center's initializer runs before this body, so the expected waits hold only if the source of
    // the draws is looked up when it is needed and not kept at creation.
    NotificationCenter() { Service<IRandomSource>::Provide(std::make_shared<MiddleDraws>()); }

    // The order matters: a heartbeat started without a connection is dropped with a warning. The
    // first beat goes out without any frame time passing, so waiting for it does not move the
    // clock.
    void ConnectAndBeat()
    {
        Await(Center->ConnectAsync(Host, Token));
        Center->StartHeartBeat(1, u"phone"_s);
        AwaitMessages(1);
    }

    static void Focus(bool hasFocus) { AppEvents::Instance().NotifyFocus(hasFocus); }

    // The center's IsConnecting is true while a connection stands and false while attempts are
    // failing or waiting, unlike the client's, which is true during a handshake.
    void AwaitReconnection() const
    {
        WaitUntil([this] { return Center->IsConnecting(); });
    }

    /// Lets the connection last, then has the server cut it and refuse every attempt after.
    void CutAndRefuse()
    {
        // A connection that ends sooner counts as a failed attempt, and the first retry would then
        // wait instead of coming at once.
        AdvanceClock(live::WebSocketNotificationCenter::ShortestConnection);
        // Refusing has to start before the cut, as the first retry follows immediately and could
        // otherwise be accepted.
        Server.Control(u"refuseLive"_s);
        Server.Control(u"cutLive"_s);
        WaitUntil([this] { return !Center->IsConnecting(); });
    }

    /// The attempts until one connects or none is due any more: the frame time since the one before, the
    /// first since `since`.
    std::vector<Duration> AttemptsUntilConnected(Duration since) const
    {
        // Each round skips waits until a new attempt shows, the connection stands or the clock has
        // nothing left to run. The attempt that finally connects gets a gap too.
        std::vector<Duration> gaps;
        const std::size_t before = Attempts();
        while (!Center->IsConnecting()) {
            SkipWaitsUntil([&] {
                return Attempts() > before + gaps.size() || Center->IsConnecting() ||
                       !FrameClock::Instance().NextDueIn();
            });
            // No new attempt means that the last one counted has connected after all, or that
            // nothing more is due.
            if (Attempts() == before + gaps.size())
                break;
            gaps.push_back(FrameClock::Instance().Now() - since);
            since = FrameClock::Instance().Now();
        }
        return gaps;
    }

    // The server notes an attempt before the client has dealt with its outcome. Waiting for
    // pending real-time work as well ensures that the failure is handled before a test reads the
    // clock or goes on.
    void AwaitAttempt(std::size_t attempts) const
    {
        WaitUntil([&] { return Attempts() == attempts && !RealTimeWork::IsPending(); });
    }

    application::NotificationCenterPtr Center = live::WebSocketNotificationCenterFactory().Create();
};

TEST_F(NotificationCenter, RaisesChatAndNothingElse)
{
    const DateTime now(2024, 3, 5, 7, 8, 9, 0, DateTimeKind::Utc);
    const QString longText = u"ナイスダーツ"_s.repeated(300);
    const Json sender{{"id", 6}, {"kemu_id", "rival_6"}, {"player_name", "Rival"}};
    WallClock::SetZone(QTimeZone("Asia/Tokyo"));
    WallClock::SetNow(now);
    QStringList chats;
    const Subscription subscription = Center->OnReceiveChat.Subscribe(
        [&](const domain::PlayerPtr& player, int roomId, const QString& text, DateTime postedAt) {
            // The pushed message carries no time, so the chat gets the current one in the local
            // zone: 07:08:09 UTC is 16:08:09 in Tokyo.
            EXPECT_EQ(postedAt, now.Add(9h));
            chats << u"%1 in %2: %3"_s.arg(player->ID).arg(roomId).arg(text);
        });
    const auto push = [this](const Json& message) {
        Server.Control(u"push"_s, {{"body", Json{{"receive_message", message}}.dump()}});
    };
    ConnectAndBeat();

    push({{"service_code", "newFollower"}, {"from", sender}});
    push({{"service_code", "newFriend"}});
    push({{"service_code", "newChatMessage"}, {"body", "from nobody"}});
    Server.Push(u"garbage"_s);
    // The one valid chat comes last. Messages are handled in order, so once it has arrived the
    // four before it have been dealt with.
    push({{"service_code", "newChatMessage"}, {"from", sender}, {"chat_room_id", 9}, {"body", longText}});

    WaitUntil([&] { return !chats.isEmpty(); });
    EXPECT_THAT(chats, ElementsAre(u"6 in 9: "_s + longText));
    // The chat without a sender leaves a warning and the garbage an exception; the follower and
    // friend messages add no exception.
    EXPECT_EQ(CountLogged(u"[Warning] A chat message without a sender was dropped."), 1);
    EXPECT_THAT(Logged.Messages(LogType::Exception),
                ElementsAre(u"ParseResponseError: ParseResponseError <- FormatError"_s));
}

TEST_F(NotificationCenter, AChatArrivesWholeAndAFrameWithJunkAfterANulNotAtAll)
{
    // U+FEFF is a byte order mark at the start of a text, which decoders may strip. Here it is
    // part of what was written and must survive, alone or in front of other text.
    const QString bom(QChar(0xFEFF));
    const Json sender{{"id", 6}, {"kemu_id", "rival_6"}, {"player_name", "Rival"}};
    QStringList chats;
    const Subscription subscription = Center->OnReceiveChat.Subscribe(
        [&](const domain::PlayerPtr&, int, const QString& text, DateTime) { chats << text; });
    const auto frame = [&](const QString& body) {
        return QString::fromStdString(Json{
            {"receive_message",
             {{"service_code", "newChatMessage"}, {"from", sender}, {"chat_room_id", 9}, {"body", body}}}}
                                          .dump());
    };
    ConnectAndBeat();

    Server.Push(frame(bom));
    // What stands before the NUL is a complete, valid chat. It must not be delivered on its own,
    // as it would be if reading stopped at the NUL.
    Server.Push(frame(u"dropped"_s) + QChar(0) + u"{{{{"_s);
    Server.Push(frame(bom + u"180!"_s));

    WaitUntil([&] { return !chats.isEmpty() && chats.back().endsWith(u"180!"_s); });
    EXPECT_THAT(chats, ElementsAre(bom, bom + u"180!"_s));
}

TEST_F(NotificationCenter, HalfASurrogatePairInAPushReadsAsAReplacementCharacter)
{
    QStringList chats;
    const Subscription subscription = Center->OnReceiveChat.Subscribe(
        [&](const domain::PlayerPtr& player, int roomId, const QString& text, DateTime) {
            chats << u"%1 in %2: %3"_s.arg(player->NickName.Value).arg(roomId).arg(text);
        });
    ConnectAndBeat();

    // A JavaScript server writes a text cut inside a pair with the half left alone as an escape.
    Server.ControlText(u"changePlayer"_s, R"({"id": 32, "player_name": "Jordan \udc3b"})");
    // Sent as raw text, so the escape goes out as written. The name holds a lone low half and the
    // chat a lone high half, and each must turn into one U+FFFD without the message being lost.
    Server.ControlText(u"chat"_s, R"({"from": 32, "to": 1, "content": "Nice \ud83c"})");

    WaitUntil([&] { return !chats.isEmpty(); });
    EXPECT_THAT(chats, ElementsAre(u"Jordan \uFFFD in 1: Nice \uFFFD"_s));
    EXPECT_TRUE(Logged.Messages(LogType::Exception).isEmpty());
}

TEST_F(NotificationCenter, BeatsEveryTenSecondsForTheCurrentPlayer)
{
    ConnectAndBeat();
    // Player 1 beats at 0, 10 and 20 s, and the stop at 29 s comes before the fourth. Player 2
    // beats at once on the start and again 10 s later, which makes five.
    AdvanceClock(29s);
    Center->StopHeartBeat();
    Center->StartHeartBeat(2, u"phone"_s);
    AdvanceClock(10s);

    EXPECT_THAT(AwaitMessages(5), ElementsAre(BeatOf(1), BeatOf(1), BeatOf(1), BeatOf(2), BeatOf(2)));
}

TEST_F(NotificationCenter, APauseDropsTheConnectionAndFocusBringsItBack)
{
    ConnectAndBeat();

    Focus(false);
    EXPECT_FALSE(Center->IsConnecting());
    EXPECT_EQ(AwaitClose(), u"1000 client want close."_s);
    Focus(true);
    AwaitReconnection();

    EXPECT_EQ(Attempts(), 2U);
    EXPECT_THAT(AwaitMessages(1), ElementsAre(BeatOf(1)));
    // The heartbeat and the receiving end separately on a pause, so the order of their two entries
    // is left open.
    EXPECT_THAT(Logged.Messages(LogType::Exception),
                UnorderedElementsAre(u"HeartBeatCanceled: HeartBeatCanceled"_s,
                                     u"ReceiveMessageCanceled: ReceiveMessageCanceled"_s));
    EXPECT_EQ(CountLogged(Token), 0);
}

TEST_F(NotificationCenter, ReconnectsWithTheCurrentTokenAndThePlayerChosenMeanwhile)
{
    ConnectAndBeat();
    Focus(false);
    Server.ExpireAccessTokens();
    // The token that ConnectAsync was given has expired by now, so the reconnection works only if
    // it reads the stored one.
    SettingsStore::Instance().SetString(u"AccessToken"_s, Server.SignIn().AccessToken);

    Focus(true);
    // The heartbeat changes hands while the reconnection is under way; the new connection must
    // carry player 2's beats and none of player 1's.
    Center->StopHeartBeat();
    Center->StartHeartBeat(2, u"phone"_s);
    AwaitReconnection();

    EXPECT_THAT(AwaitMessages(1), ElementsAre(BeatOf(2)));
}

TEST_F(NotificationCenter, AFailedOrInterruptedReconnectionIsTriedAgainOnTheNextFocus)
{
    ConnectAndBeat();
    Server.Control(u"refuseLive"_s);
    Focus(false);
    Focus(true);
    // The entry appears once the reconnection has failed for good, so the focus changes below
    // start from a center that has no connection.
    SkipWaitsUntil([&] { return CountLogged(u"WSConnectionCanNotEstablished: ") == 1; });
    EXPECT_FALSE(Center->IsConnecting());
    Server.Control(u"acceptLive"_s);

    // The second loss of focus interrupts the reconnection that the first gain began, and the last
    // gain has to start another.
    for (const bool hasFocus : {false, true, false, true})
        Focus(hasFocus);
    AwaitReconnection();

    EXPECT_THAT(AwaitMessages(1), ElementsAre(BeatOf(1)));
    // The push reports how many connections it reached. A 1 shows that the interrupted attempt
    // left no second one open.
    EXPECT_EQ(Server.Control(u"push"_s, {{"body", "ok"}}), 1) << "open connections";
}

TEST_F(NotificationCenter,
       AConnectionThatDropsInFrontIsMadeAgainAfterTheBackOffsWaitsAndAClosedOneStaysClosed)
{
    using live::WebSocketNotificationCenter;
    int connected = 0;
    const Subscription subscription = Center->OnConnected.Subscribe([&] { ++connected; });
    const auto awaitConnection = [&](std::size_t attempts) {
        SkipWaitsUntil([&] { return Attempts() == attempts && Center->IsConnecting(); });
    };
    ConnectAndBeat();

    // Cut as soon as it was made, a connection counts as a failed attempt and waits at least as long as a
    // connection has to last; the two refusals after it wait 1.9 and 3.8 s. One cut at once again waits
    // the next step, so that such a server is not asked every few seconds.
    Server.Control(u"refuseLive"_s, {{"times", 2}});
    // The first connection is attempt 1, the refusals are 2 and 3, and attempt 4 connects. The
    // second cut is followed by attempt 5 alone.
    for (std::size_t attempts = 4;
         const Duration wait : {WebSocketNotificationCenter::ShortestConnection + 1900ms + 3800ms, 7600ms}) {
        const Duration cut = FrameClock::Instance().Now();
        Server.Control(u"cutLive"_s);
        awaitConnection(attempts++);
        // Each failed attempt's retry lasts to the next frame.
        const Duration waited = FrameClock::Instance().Now() - cut;
        EXPECT_GE(waited, wait);
        EXPECT_LT(waited, wait + 100ms);
    }
    EXPECT_THAT(AwaitMessages(1), ElementsAre(BeatOf(1)));
    EXPECT_EQ(CountLogged(u"[Warning] The live channel's connection dropped; it is made again."), 2);

    // One that lasted is made again at once, whether the server cut it or closed it.
    AdvanceClock(WebSocketNotificationCenter::ShortestConnection);
    Server.Control(u"closeLive"_s, {{"code", 1001}, {"reason", "going away"}});
    const Duration closed = FrameClock::Instance().Now();
    awaitConnection(6);
    EXPECT_EQ(FrameClock::Instance().Now(), closed);
    // Attempts 1, 4, 5 and 6 connected; the two refused ones are not announced.
    EXPECT_EQ(connected, 4) << "Each connection is announced.";

    // A pause stays closed until the focus, and a sign-out for good.
    Focus(false);
    // AwaitClose counts from zero, so 5 is the sixth connection.
    EXPECT_EQ(AwaitClose(5), u"1000 client want close."_s);
    // Runs the clock until nothing is scheduled, so a retry that was still waiting would show as a
    // seventh attempt.
    SkipWaitsUntil([] { return !FrameClock::Instance().NextDueIn(); });
    EXPECT_EQ(Attempts(), 6U);
    Focus(true);
    awaitConnection(7);
    Center->Disconnect();
    EXPECT_EQ(AwaitClose(6), u"1000 client want close."_s);
    SkipWaitsUntil([] { return !FrameClock::Instance().NextDueIn(); });
    EXPECT_EQ(Attempts(), 7U);
    EXPECT_FALSE(Center->IsConnecting());
}

TEST_F(NotificationCenter, KeepsTryingWhileTheServerRefusesAndIsBackWithinAWaitOfItsAccepting)
{
    using live::WebSocketNotificationCenter;
    const Json sender{{"id", 6}, {"kemu_id", "rival_6"}, {"player_name", "Rival"}};
    int connected = 0;
    QStringList chats;
    const Subscription onConnected = Center->OnConnected.Subscribe([&] { ++connected; });
    const Subscription onChat =
        Center->OnReceiveChat.Subscribe([&](const domain::PlayerPtr&, int roomId, const QString& text,
                                            DateTime) { chats << u"%1: %2"_s.arg(roomId).arg(text); });
    ConnectAndBeat();
    CutAndRefuse();
    const Duration cut = FrameClock::Instance().Now();
    // The subscription has to be kept: dropping it would cancel the call, and the server would go
    // on refusing.
    const Subscription accept =
        FrameClock::Instance().Schedule(2min, [this] { Server.Control(u"acceptLive"_s); });

    // The first eight waits add up to 116.85 s, just under the two minutes, so eight attempts are
    // refused. The ninth comes 57 s later, at about 174 s, and connects.
    const std::vector<Duration> gaps = AttemptsUntilConnected(cut);

    // The first at once, since the connection had lasted; then waits that double up to a minute, less
    // the draw's twentieth, each after the frame in which an attempt fails.
    const std::vector<Duration> backOff{0ms,     950ms,   1900ms,  3800ms, 7600ms,
                                        15200ms, 30400ms, 57000ms, 57000ms};
    QStringList seen;
    for (const Duration gap : gaps)
        seen << QString::number(gap.count());
    // Stops the test on a different count, since the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(gaps.size(), backOff.size()) << "attempts after the cut, ms apart: " << seen.join(u' ');
    for (std::size_t attempt = 0; attempt < gaps.size(); ++attempt) {
        EXPECT_GE(gaps[attempt], backOff[attempt]) << attempt;
        // The waits are 1, 2, 4, 8, 16 and 32 s and then a minute twice, each times 0.95: 32 s
        // gives 30.4 s, and the next doubling, 64 s, is capped at 60 s and gives 57 s. One frame
        // is allowed on top.
        EXPECT_LE(gaps[attempt], backOff[attempt] + FrameClock::FrameInterval) << attempt;
    }
    ASSERT_TRUE(Center->IsConnecting());
    EXPECT_LE(FrameClock::Instance().Now() - cut - 2min, WebSocketNotificationCenter::LongestWait);
    EXPECT_EQ(connected, 2) << "The room reads again on the reconnect.";
    EXPECT_THAT(AwaitMessages(1), ElementsAre(BeatOf(1)));

    const Json chat{
        {"service_code", "newChatMessage"}, {"from", sender}, {"chat_room_id", 9}, {"body", "back"}};
    EXPECT_EQ(Server.Control(u"push"_s, {{"body", Json{{"receive_message", chat}}.dump()}}), 1)
        << "open connections";
    WaitUntil([&] { return !chats.isEmpty(); });
    EXPECT_THAT(chats, ElementsAre(u"9: back"_s));
    EXPECT_EQ(CountLogged(u"WSConnectionCanNotEstablished: "), 8) << "each refusal once";
}

TEST_F(NotificationCenter, WhileTryingAgainANetworkChangeOrAFocusTriesAtOnceAndNeitherThePauseNorASignOut)
{
    ConnectAndBeat();
    CutAndRefuse();
    // Refused at once and after 0.95, 1.9 and 3.8 s: now it waits 7.6 s.
    SkipWaitsUntil([&] { return Attempts() == 5; });
    // The fifth attempt must have failed, and its wait have begun, before the time is noted.
    AwaitAttempt(5);
    const Duration since = FrameClock::Instance().Now();

    // The attempt that the network's change brings is still under way when the app leaves the front.
    Server.Control(u"hangLive"_s);
    AppEvents::Instance().NotifyNetworkChanged();
    WaitUntil([&] { return Attempts() == 6; });
    // Frame time has not moved, so the attempt came from the network change and not from the 7.6 s
    // wait running out.
    EXPECT_EQ(FrameClock::Instance().Now(), since);

    Focus(false);
    WaitUntil([] { return !RealTimeWork::IsPending(); });
    // Leaving the front ends the hanging attempt and schedules no other, so not even its timeout
    // is left on the clock.
    EXPECT_FALSE(FrameClock::Instance().NextDueIn()) << "nothing waits to try again";
    AdvanceClock(10min);
    EXPECT_EQ(Attempts(), 6U) << "none in the background";

    Server.Control(u"refuseLive"_s);
    const Duration focused = FrameClock::Instance().Now();
    Focus(true);
    AwaitAttempt(7);
    EXPECT_EQ(FrameClock::Instance().Now(), focused);
    Center->Disconnect();
    SkipWaitsUntil([] { return !FrameClock::Instance().NextDueIn(); });
    // The server accepts again, so an attempt made after the sign-out would go through and show in
    // both checks below.
    Server.Control(u"acceptLive"_s);
    AdvanceClock(10min);
    EXPECT_EQ(Attempts(), 7U) << "none after the sign-out";
    EXPECT_FALSE(Center->IsConnecting());
}

TEST_F(NotificationCenter, FocusLeavesAConnectionMadeInTheBackgroundAlone)
{
    Focus(false);
    ConnectAndBeat();
    Focus(true);
    AdvanceClock(10s);

    // AwaitMessages reads the latest connection. Beats at 0 and 10 s on the same one show that the
    // focus did not replace it.
    EXPECT_EQ(AwaitMessages(2).size(), 2U);
    EXPECT_TRUE(Logged.Messages(LogType::Exception).isEmpty());
}

TEST_F(NotificationCenter, OnlyTheLatestSignInFollowsTheFocus)
{
    ConnectAndBeat();
    // The new center is created before the old one is let go, and the old one's last reference
    // ends with this statement.
    const std::weak_ptr earlier = std::exchange(Center, live::WebSocketNotificationCenterFactory().Create());
    EXPECT_EQ(AwaitClose(), u"1000 client want close."_s);
    EXPECT_TRUE(earlier.expired());

    Center->StartHeartBeat(2, u"phone"_s);
    EXPECT_EQ(CountLogged(u"[Warning] Start heartbeat canceled cause ws connection was not established."), 1);
    Await(Center->ConnectAsync(Host, Server.SignIn(RivalAccount).AccessToken));
    Focus(false);
    Focus(true);
    AwaitReconnection();
    EXPECT_EQ(Latest()["userId"], RivalAccount.UserId);

    Center->Disconnect();
    // Connection 0 was the earlier center's, 1 the rival's first, and 2 the one that the focus
    // brought back.
    AwaitClose(2);
    // The start that was refused for want of a connection is not remembered, so no beat follows on
    // the later ones.
    EXPECT_TRUE(Latest()["messages"].empty());
    Focus(false);
    Focus(true);
    EXPECT_FALSE(FrameClock::Instance().NextDueIn()) << "nothing is connecting";
    EXPECT_FALSE(Center->IsConnecting());
}

} // namespace
} // namespace kemu::test
