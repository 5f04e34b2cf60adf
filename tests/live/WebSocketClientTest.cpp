/*
 * Runs the WebSocket client against the sandbox's server and compares two records: the events that
 * the client's callbacks put in a list, and the attempts, messages and close codes that the server
 * kept. Network traffic takes real time and is polled for, while the pauses between connection
 * attempts run on the frame clock, which a test advances by hand. So a test first waits until an
 * attempt shows in the log or at the server, and moves the clock after that.
 */
#include "live/websocket/WebSocketClient.h"

#include "LiveTest.h"
#include "live/Exceptions.h"
#include "live/websocket/WebSocket.h"

namespace kemu::test {
namespace {

using live::WebSocketCloseStatus;
using testing::ElementsAre;

// Messages and cancellations share one list, so a test can check their order as well as their
// content.
struct RecordingClient final : live::WebSocketClient
{
    void OnMessageReceived(const QString& message) override { Events << message; }
    void OnReceiveMessageCanceled() override { Events << u"(canceled)"_s; }

    QStringList Events;
};

class WebSocketClient : public LiveTest
{
protected:
    void Connect() { Await(Client->ConnectAsync(Host, Token)); }

    // Returns all events so far and not just the first `count`, so a surplus one that has already
    // arrived fails the comparison.
    QStringList AwaitEvents(qsizetype count) const
    {
        WaitUntil([&] { return Client->Events.size() >= count; });
        return Client->Events;
    }

    /// Nothing happens until the wait is over.
    void ExpectWait(Duration wait)
    {
        // Lets a finished attempt schedule its wait before the clock is asked for it.
        ProcessEvents();
        EXPECT_EQ(FrameClock::Instance().NextDueIn(), wait);
        FrameClock::Instance().Advance(wait);
    }

    std::shared_ptr<RecordingClient> Client = std::make_shared<RecordingClient>();
};

TEST_F(WebSocketClient, ExchangesWholeMessagesInOrderAndKeepsTheLineAlive)
{
    // A "ダ" takes three bytes in UTF-8. This text is accepted and the one with two marks in the
    // next test is refused, so the limit must leave a remainder of 1 when divided by 3. With a
    // limit of 10, three characters and one mark fill it exactly, and a second mark makes 11.
    const QString longest = u"ダ"_s.repeated(live::WebSocket::MaxMessageBytes / 3) + u'!';
    Connect();
    EXPECT_EQ(Latest()["bearer"], Json(Token));

    Server.Push(u"first"_s);
    // An empty message must arrive as an event of its own, the second of the four below.
    Server.Push({});
    // Seven fragments end between characters; Qt 6.4 refuses one that ends inside a character.
    Server.Control(u"push"_s, {{"body", longest}, {"fragments", 7}});
    Server.Push(longest);
    Await(Client->SendMessageAsync(u"ブル🎯"_s));

    EXPECT_TRUE(AwaitEvents(4) == QStringList({u"first"_s, QString(), longest, longest}));
    EXPECT_THAT(AwaitMessages(1), ElementsAre("ブル🎯"));
    WaitUntil([&] { return Latest()["pings"] > 0; });
    EXPECT_TRUE(Client->IsOpen());
}

TEST_F(WebSocketClient, AnOverlongMessageClosesTheChannelUndelivered)
{
    // The size is checked for a message in one frame and for one in seven fragments. The server's
    // list of attempts grows over both rounds, hence the running index.
    for (std::size_t attempt = 0; const int fragments : {1, 7}) {
        Client = std::make_shared<RecordingClient>();
        Connect();
        Server.Push(u"before"_s);
        Server.Control(u"push"_s, {{"body", u"ダ"_s.repeated(live::WebSocket::MaxMessageBytes / 3) + u"!!"_s},
                                   {"fragments", fragments}});

        EXPECT_EQ(AwaitClose(attempt++), u"1009 too long."_s);
        EXPECT_THAT(AwaitEvents(2), ElementsAre(u"before"_s, u"(canceled)"_s));
    }
}

TEST_F(WebSocketClient, ABinaryMessageClosesTheChannel)
{
    Connect();
    Server.Control(u"push"_s, {{"body", "bytes"}, {"binary", true}});

    EXPECT_EQ(AwaitClose(), u"1003 binary is not support."_s);
    EXPECT_TRUE(Client->Events.isEmpty());
}

TEST_F(WebSocketClient, AServersCloseIsOnlyNoted)
{
    Connect();
    Server.Push(u"last words"_s);
    Server.Control(u"closeLive"_s, {{"code", 4001}});

    // This line in the log shows that the client has handled the close; moving the clock any
    // earlier would prove nothing about a reconnection.
    AwaitLogged(u"Already closed.");
    AdvanceClock(60s);

    EXPECT_THAT(Client->Events, ElementsAre(u"last words"_s));
    EXPECT_TRUE(Client->IsCloseReceived());
    EXPECT_EQ(Client->CloseStatus(), WebSocketCloseStatus{4001});
    EXPECT_EQ(CountLogged(u"[<color=green>BroltWebSocket</color>]WS receive message thread exited."), 1);
    EXPECT_EQ(Attempts(), 1U);
    EXPECT_THROW(Await(Client->SendMessageAsync(u"anyone?"_s)), live::WebSocketError);
}

TEST_F(WebSocketClient, ABrokenLineIsLoggedAndLetGo)
{
    Connect();
    Server.Control(u"cutLive"_s);

    WaitUntil([&] { return Client->CurrentState() == live::WebSocketState::None; });

    EXPECT_EQ(CountLogged(u"WSErrConnectionClosedPrematurely"), 1);
    // After a cut the client holds no socket, so sending fails with MissingValue, not with the
    // WebSocketError that follows a close by the server.
    EXPECT_THROW(Await(Client->SendMessageAsync(u"anyone?"_s)), MissingValue);
}

TEST_F(WebSocketClient, ConnectsAgainAfterACloseButNotBefore)
{
    Connect();
    EXPECT_THROW(Connect(), live::ReceiveMessageAlreadyStartedOnThisClient);

    Await(Client->CloseAsync(WebSocketCloseStatus::NormalClosure, u"bye"_s));
    EXPECT_TRUE(Client->IsClosed());
    Connect();
    Server.Push(u"again"_s);

    EXPECT_EQ(AwaitClose(), u"1000 bye"_s);
    // The cancellation belongs to the first connection, which CloseAsync ended, and has to come
    // before the second one's message.
    EXPECT_THAT(AwaitEvents(2), ElementsAre(u"(canceled)"_s, u"again"_s));
}

TEST_F(WebSocketClient, DisposingClosesOnceAndFreesTheClient)
{
    Connect();
    Client->Dispose();
    Client->Dispose();
    // Gives up the test's own reference. The client must still live long enough to finish its
    // close and then be freed, which the last line waits for.
    const std::weak_ptr released = std::exchange(Client, nullptr);

    EXPECT_EQ(AwaitClose(), u"1000 client want close."_s);
    EXPECT_EQ(CountLogged(u"Already dispose requested!"), 1);
    WaitUntil([&] { return released.expired(); });
}

TEST_F(WebSocketClient, ARefusingServerIsTriedOnSchedule)
{
    const Task<> connect = Client->ConnectAsync(Host, {});

    // Five attempts, and a wait follows the fifth as well: the connect fails only after 0 + 3 + 5
    // + 5 + 5 = 18 s of frame time.
    for (int attempt = 0; const Duration wait : {0s, 3s, 5s, 5s, 5s}) {
        AwaitLogged(u"Failed action\n cause=>WebSocketError", ++attempt);
        EXPECT_EQ(Attempts(), static_cast<std::size_t>(attempt));
        EXPECT_FALSE(connect.IsDone());
        ExpectWait(wait);
    }

    try {
        Await(connect);
        FAIL();
    } catch (const live::WSConnectionCanNotEstablished& error) {
        EXPECT_EQ(error.Message(), u"WSConnectionCanNotEstablished"_s);
        EXPECT_TRUE(ExceptionAs<live::WebSocketError>(error.Cause()));
    }
    EXPECT_TRUE(Latest()["bearer"].is_null());
    EXPECT_EQ(CountLogged(u"All retry failed."), 1);
}

TEST_F(WebSocketClient, AServerThatNeverAnswersIsTriedOnSchedule)
{
    Server.Control(u"hangLive"_s);
    const Task<> connect = Client->ConnectAsync(Host, Token);

    for (std::size_t attempt = 0; const Duration wait : {0s, 3s, 5s, 5s, 5s}) {
        // The capture's initializer runs once, when the lambda is made, so polling does not count
        // the attempt up again.
        WaitUntil([&, awaited = ++attempt] { return Attempts() == awaited; });
        EXPECT_TRUE(Client->IsConnecting());
        ExpectWait(live::WebSocket::HandshakeTimeout);
        ExpectWait(wait);
    }

    EXPECT_THROW(Await(connect), live::WSConnectionCanNotEstablished);
    EXPECT_EQ(Attempts(), 5U);
    EXPECT_EQ(CountLogged(Token), 0);
}

TEST_F(WebSocketClient, ALaterAttemptMaySucceed)
{
    Server.Control(u"refuseLive"_s, {{"times", 4}});
    const Task<> connect = Client->ConnectAsync(Host, Token);
    // A second connect during the first one's attempts is logged and returns without an error,
    // whereas one on an open connection throws. The four refusals leave the fifth and last attempt
    // to succeed.
    Connect();
    EXPECT_EQ(CountLogged(u"so skip start connect."), 1);

    AwaitSkippingWaits(connect);
    Server.Push(u"there"_s);

    EXPECT_THAT(AwaitEvents(1), ElementsAre(u"there"_s));
}

TEST_F(WebSocketClient, NeitherABadAddressNorADeadPortNorAnUntrustedServerConnects)
{
    // An address that can't be parsed fails at once, without a retry, so no waits have to be
    // skipped here.
    EXPECT_THROW(Await(Client->ConnectAsync(u"not an address"_s, Token)), FormatError);
    EXPECT_THROW(AwaitSkippingWaits(Client->ConnectAsync(u"wss://127.0.0.1:9/"_s, Token)),
                 live::WSConnectionCanNotEstablished);
    BuildSettings::Current().TrustedCertificate.clear();
    EXPECT_THROW(AwaitSkippingWaits(Client->ConnectAsync(Host, Token)), live::WSConnectionCanNotEstablished);
    EXPECT_EQ(Attempts(), 0U);
}

TEST_F(WebSocketClient, DisposingEndsAConnectAtOnce)
{
    Server.Control(u"hangLive"_s);
    const Task<> connect = Client->ConnectAsync(Host, Token);
    WaitUntil([&] { return Attempts() == 1; });

    Client->Dispose();

    // Takes the failure as a value so that its cause can be looked at. The clock is not moved, so
    // neither the handshake's timeout nor a retry's wait can have ended the connect.
    const std::exception_ptr failure = Await(FailureOf(connect));
    const auto* error = ExceptionAs<live::WSConnectionCanNotEstablished>(failure);
    ASSERT_TRUE(error);
    EXPECT_TRUE(ExceptionAs<OperationCanceled>(error->Cause()));
}

TEST_F(WebSocketClient, AReceiveLoopWaitsAFrameForASocketThatIsStillConnecting)
{
    Server.Control(u"hangLive"_s);
    const Task<> connect = Client->ConnectAsync(Host, Token);
    const auto loop = std::make_shared<live::MessageReceiveThread>(Client, Client);

    loop->Run();
    EXPECT_EQ(CountLogged(u"when connecting, so retry."), 1);
    // An advance by zero still runs a frame, and the loop looks at the socket once more in it.
    AdvanceClock(0ms);
    EXPECT_EQ(CountLogged(u"when connecting, so retry."), 2);

    loop->StopThread();
    EXPECT_THAT(AwaitEvents(1), ElementsAre(u"(canceled)"_s));
    EXPECT_FALSE(loop->IsRunning());
}

} // namespace
} // namespace kemu::test
