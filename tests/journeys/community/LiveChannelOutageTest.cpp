#include "application/NotificationCenterHolder.h"
#include "storage/preferences/InMemoryNewsRepository.h"
#include "support/app/Journey.h"

#include <limits>

namespace kemu::test {
namespace {

constexpr int Jordan = 32;

bool IsChannelUp()
{
    return application::NotificationCenterHolder::Center()->IsConnecting();
}

/// A chat room open while the service refuses the live channel for two minutes.
class LiveChannelOutage : public Journey
{
protected:
    LiveChannelOutage()
    {
        // The start-up connects the live channel, as the app does.
        SignInAs(DemoAccount);
        storage::InMemoryNewsRepository::RememberIfNew({std::numeric_limits<int>::max()});
        app.Restart();
        app.WaitFor("PanelDashBoard");
        app.Tap("buttonMessage");
        app.Tap("PanelChatRoomList/room=Jordan");
        app.WaitFor("PanelChatMessage/line");
    }

    void Chat(const QString& content)
    {
        sandbox.Control(u"chat"_s,
                        {{"from", Jordan}, {"to", DemoAccount.MainPlayer155}, {"content", content}});
    }

    int CountOf(const QString& text)
    {
        return static_cast<int>(app.Texts("PanelChatMessage/messages").count(text));
    }
};

TEST_F(LiveChannelOutage, TheOpenRoomShowsWhatWasWrittenMeanwhileAndWhatComesAfterOnceTheServerAcceptsAgain)
{
    // A connection that had lasted, so that the channel tries again at once.
    AdvanceClock(1min);
    sandbox.Control(u"refuseLive"_s);
    sandbox.Control(u"cutLive"_s);
    app.WaitUntil([] { return !IsChannelUp(); });
    const Duration cut = FrameClock::Instance().Now();
    const QStringList meanwhile{u"Are you there?"_s, u"Hello?"_s, u"Next leg then"_s};
    for (const QString& line : meanwhile)
        Chat(line);
    const Subscription accept =
        FrameClock::Instance().Schedule(2min, [this] { sandbox.Control(u"acceptLive"_s); });

    SkipWaitsUntil(IsChannelUp);
    // Within the longest wait of the channel's back-off.
    EXPECT_LE(FrameClock::Instance().Now() - cut, 2min + 1min);
    app.Settle();
    Chat(u"Game on"_s);
    app.WaitUntil([&] { return CountOf(u"Game on"_s) == 1; });
    app.Settle();

    for (const QString& line : meanwhile)
        EXPECT_EQ(CountOf(line), 1) << line.toStdString();
    EXPECT_EQ(CountOf(u"Game on"_s), 1);
}

} // namespace
} // namespace kemu::test
