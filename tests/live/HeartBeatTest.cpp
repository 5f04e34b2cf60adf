/*
 * Runs the heartbeat of the WebSocket client against a test server on a clock that the tests move
 * by hand. Messages that arrive show which beats were sent, and logged lines show those skipped or
 * failed.
 */
#include "LiveTest.h"
#include "live/kemuserver/KemuServerWSClient.h"

namespace kemu::test {
namespace {

using testing::ElementsAre;
using Kind = live::WebSocketError::Kind;

/// A request whose every beat fails.
struct Unsendable final : live::IHeartBeatRequest
{
    // Keeping an exception_ptr preserves the failure's real type, and ToJson can throw it again
    // for each beat.
    explicit Unsendable(const auto& failure) : Failure(std::make_exception_ptr(failure)) {}
    Json ToJson() const override { std::rethrow_exception(Failure); }

    std::exception_ptr Failure;
};

class HeartBeat : public LiveTest
{
protected:
    void Connect() { Await(Client->ConnectAsync(Host, Token)); }
    void Start(int playerId)
    {
        Client->StartHeartBeatThread(std::make_shared<live::HeartBeatRequest>(playerId, std::nullopt), 10s);
    }

    std::shared_ptr<live::KemuServerWSClient> Client = std::make_shared<live::KemuServerWSClient>();
};

TEST_F(HeartBeat, BeatsAtOnceAndThenEveryIntervalUntilItIsStopped)
{
    constexpr auto Beat = R"({"loginPlayerId":42,"deviceId":null})";
    Connect();

    Start(42);
    // Ignored with a log line, since a beat is already running; 43 therefore never appears among
    // the messages.
    Start(43);
    // One millisecond short of the interval, so "not yet" must arrive before the second beat.
    AdvanceClock(9999ms);
    Await(Client->SendMessageAsync(u"not yet"_s));
    AdvanceClock(1ms);
    Client->StopHeartBeat();
    AdvanceClock(30s);
    Await(Client->SendMessageAsync(u"no more"_s));

    EXPECT_THAT(AwaitMessages(4), ElementsAre(Beat, "not yet", Beat, "no more"));
    EXPECT_EQ(CountLogged(u"HeartBeat already started."), 1);
    EXPECT_THAT(Logged.Messages(LogType::Exception), ElementsAre(u"HeartBeatCanceled: HeartBeatCanceled"_s));
}

TEST_F(HeartBeat, SkipsBeatsUntilTheSocketOpens)
{
    Start(42);
    AdvanceClock(10s);
    // One attempt at the start and one after 10 s.
    EXPECT_EQ(CountLogged(u"Try send HeartBeat. but ws is not opened."), 2);

    Connect();
    AdvanceClock(10s);

    EXPECT_EQ(AwaitMessages(1).size(), 1U);
}

TEST_F(HeartBeat, APassingSocketErrorWaitsTheIntervalAndOtherFailuresEndTheBeat)
{
    Connect();
    Client->StartHeartBeatThread(std::make_shared<Unsendable>(live::WebSocketError(Kind::Faulted, u"busy"_s)),
                                 10s);
    // Beats fall at 0, 10 and 20 s, which makes three failures.
    AdvanceClock(25s);
    EXPECT_EQ(CountLogged(u"WSErrFaulted\nmsg:busy"), 3);
    // Needed because a running beat would turn the next start away.
    Client->StopHeartBeat();

    Client->StartHeartBeatThread(std::make_shared<Unsendable>(live::WebSocketError(Kind::InvalidState, {})),
                                 10s);
    // Can start only because the InvalidState failure has already ended the beat before it.
    Client->StartHeartBeatThread(std::make_shared<Unsendable>(IoError(u"odd"_s)), 10s);
    AdvanceClock(25s);

    EXPECT_EQ(CountLogged(u"Send heartbeat failed. cause => odd state=>Open"), 1);
    EXPECT_EQ(CountLogged(u"HeartBeatSendFailed: "), 2);
}

TEST_F(HeartBeat, TheWatchdogRaisesItsAlarmOnlyWhenBeatsComeTooSlowly)
{
    const auto alarmsWithin = [this](Duration interval) {
        const auto beat = std::make_shared<live::HeartBeatThread>(
            Client, Client, std::make_shared<live::HeartBeatRequest>(1, u"phone"_s), interval,
            live::HeartBeatTimer::CreateTimerAsOfflineMode(Client));
        beat->Run();
        AdvanceClock(90s);
        beat->Dispose();
        // Time goes on after disposal to show that no further alarm follows.
        AdvanceClock(90s);
        return CountLogged(u"HeartBeatUnAvailable: ");
    };

    // The alarm's limit lies between these two intervals.
    EXPECT_EQ(alarmsWithin(19s), 0);
    EXPECT_EQ(alarmsWithin(21s), 1);
}

} // namespace
} // namespace kemu::test
