// Texts of hostile lengths that a server passes on, in the real app against the sandbox: the longest frame
// while home shows players whose names run to tens of thousands of characters, while the chat room list shows
// them, and while a room opens whose first page holds messages of 62,000, 37,000 and 4,000 characters, until
// the last of them is laid out whole. A frame's time is what the main thread spent since the frame before; as
// the software renderer runs on this thread, it includes the drawing, and a frame held up by one text
// counts all the time it waited.

#include "RoomFrames.h"
#include "storage/preferences/InMemoryNewsRepository.h"
#include "support/app/AppDriver.h"
#include "support/graphql/Sandbox.h"
#include "support/requests/SignedIn.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace kemu::test {
namespace {

constexpr int Mika = 6;
constexpr int NameLength = 40'000;
constexpr int MessageLengths[] = {62'000, 37'000, 4'000};

/// The longest frame since `Restart`.
class LongestFrame : public QObject
{
public:
    explicit LongestFrame(QQuickWindow& window)
    {
        connect(&window, &QQuickWindow::frameSwapped, this, &LongestFrame::OnFrame, Qt::DirectConnection);
    }

    void Restart()
    {
        _longest = {};
        _last = MainThreadTime();
    }
    double Value() const { return _longest.count(); }

private:
    void OnFrame()
    {
        const Milliseconds now = MainThreadTime();
        _longest = std::max(_longest, now - _last);
        _last = now;
    }

    Milliseconds _longest{};
    Milliseconds _last{};
};

/// `length` units of a name or a message, of English words and Japanese prose, after its `start`.
QString Long(const QString& start, int length)
{
    const QString prose = u" Triple twenty, then the bull. 吾輩は猫である名前はまだ無い"_s;
    QString text = start;
    while (text.size() < length) {
        text += prose;
    }
    text.truncate(length);
    return text;
}

void Measure()
{
    const Sandbox sandbox;
    // Every player but the partner of the room, who is tapped by name.
    for (const Json& player : sandbox.Control(u"players"_s)) {
        const int id = player.at("id").get<int>();
        if (id != Mika) {
            sandbox.Control(
                u"changePlayer"_s,
                {{"id", id},
                 {"player_name",
                  Long(QString::fromStdString(player.at("player_name").get<std::string>()), NameLength)
                      .toStdString()}});
        }
    }
    for (const int length : MessageLengths) {
        sandbox.Control(u"chat"_s, {{"from", Mika},
                                    {"to", DemoAccount.MainPlayer155},
                                    {"content", Long(u"Long"_s, length).toStdString()}});
        sandbox.Control(u"chat"_s, {{"from", Mika}, {"to", DemoAccount.MainPlayer155}, {"content", "gg"}});
    }

    SignInAs(DemoAccount);
    storage::InMemoryNewsRepository::RememberIfNew({std::numeric_limits<int>::max()});
    AppDriver app;
    LongestFrame frame(app.Window());
    // From the start until home shows its friends and its own player.
    frame.Restart();
    app.Start();
    app.WaitFor("PanelDashBoard");
    app.Settle();
    const double home = frame.Value();

    frame.Restart();
    app.Tap("buttonMessage");
    app.WaitFor("PanelChatRoomList/room");
    app.Settle();
    const double roomList = frame.Value();

    frame.Restart();
    app.Tap("room=Mika");
    app.WaitFor("PanelChatMessage/line");
    app.Settle();
    const double room = frame.Value();

    // Home again, from the room list.
    app.Tap("PanelChatMessage/buttonBack");
    app.WaitUntilGone("PanelChatMessage/line");
    frame.Restart();
    app.Tap("PanelChatRoomList/buttonBack");
    app.WaitFor("PanelDashBoard");
    app.Settle();
    const double homeAgain = frame.Value();

    std::printf("long_names_home_longest_frame_ms %.1f\nlong_names_home_again_longest_frame_ms %.1f\n"
                "long_names_room_list_longest_frame_ms %.1f\nlong_messages_room_open_longest_frame_ms %.1f\n",
                home, homeAgain, roomList, room);
}

} // namespace
} // namespace kemu::test

int main(int argc, char** argv)
{
    return kemu::test::MeasureOnSoftwareRenderer(argc, argv, kemu::test::Measure);
}
