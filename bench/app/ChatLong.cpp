// A chat room that holds a very long message among short ones, in the real app against the sandbox: how long
// the room takes to open and to open again, the main thread's time for each frame while it is flicked
// through, and how long a long message sent live takes to be seen. A frame's time is what the main thread
// spent since the frame before; as the software renderer runs on this thread, it includes the drawing.

#include "RoomFrames.h"
#include "storage/preferences/InMemoryNewsRepository.h"
#include "support/app/AppDriver.h"
#include "support/graphql/Sandbox.h"
#include "support/requests/SignedIn.h"
#include "support/ui/ItemQuery.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

namespace kemu::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int Mika = 6;
constexpr int LongLength = 20'000;
constexpr int ShortOnes = 10;
constexpr int Flicks = 8;
constexpr int FamilyEmoji = 1'000;

/// Japanese prose without a space, `length` units long, after a marker that finds its line.
QString Japanese(const QString& marker, int length)
{
    const QString prose =
        u"吾輩は猫である名前はまだ無いどこで生れたかとんと見当がつかぬ何でも薄暗いじめじめした所で"_s;
    QString text = marker;
    while (text.size() < length) {
        text += prose;
    }
    text.truncate(length);
    return text;
}

bool DrawsInWindow(const QQuickItem& item)
{
    const QRectF window(QPointF(), item.window()->size());
    return !IsPooled(item) && window.intersects(item.mapRectToScene(item.boundingRect()));
}

/// Notes each frame: the main thread's time since the one before, and when the first frame came that drew a
/// line of the awaited message: a long one is drawn in pieces, of which the list shows any.
class Frames : public QObject
{
public:
    explicit Frames(QQuickWindow& window) : _window(&window)
    {
        connect(_window, &QQuickWindow::frameSwapped, this, &Frames::OnFrame, Qt::DirectConnection);
    }

    void Restart()
    {
        _times.clear();
        _last = MainThreadTime();
    }
    const std::vector<Milliseconds>& Times() const { return _times; }

    void Await(const QString& message)
    {
        _awaited = message;
        _shownAt.reset();
    }
    std::optional<Clock::time_point> ShownAt() const { return _shownAt; }

private:
    void OnFrame()
    {
        const Milliseconds now = MainThreadTime();
        _times.push_back(now - _last);

        _last = now;
        if (!_awaited.isEmpty() && !_shownAt && Shows(_awaited)) {
            _shownAt = Clock::now();
        }
    }

    bool Shows(const QString& message) const
    {
        for (const QQuickItem* line : FindItems(*_window->contentItem(), u"PanelChatMessage/line")) {
            const QStringList texts = TextsOf(*line);
            if (DrawsInWindow(*line) && std::ranges::any_of(texts, [&](const QString& text) {
                    return !text.isEmpty() && message.contains(text);
                })) {
                return true;
            }
        }
        return false;
    }

    QQuickWindow* _window;
    std::vector<Milliseconds> _times;
    Milliseconds _last{};
    QString _awaited;
    std::optional<Clock::time_point> _shownAt;
};

class Room
{
public:
    Room()
    {
        SignInAs(DemoAccount);
        storage::InMemoryNewsRepository::RememberIfNew({std::numeric_limits<int>::max()});
        // The start-up connects the live channel, as the app does.
        _app.Restart();
        _app.WaitFor("PanelDashBoard");
        _frames.emplace(_app.Window());
    }

    void Chat(const QString& content) const
    {
        _sandbox.Control(u"chat"_s,
                         {{"from", Mika}, {"to", DemoAccount.MainPlayer155}, {"content", content}});
    }

    /// From the tap on the room to the first frame that draws the message.
    double Open(const QString& message)
    {
        _app.Tap("buttonMessage");
        _app.WaitFor("PanelChatRoomList/room");
        _frames->Await(message);
        const Clock::time_point tapped = Clock::now();
        _app.Tap("room=Mika");
        _app.WaitUntil([&] { return _frames->ShownAt().has_value(); });
        _app.Settle();
        return Milliseconds(*_frames->ShownAt() - tapped).count();
    }

    void Leave()
    {
        _app.Tap("PanelChatMessage/buttonBack");
        _app.WaitUntilGone("PanelChatMessage/line");
        _app.Tap("PanelChatRoomList/buttonBack");
        _app.WaitFor("PanelDashBoard");
    }

    /// Towards the start and back, each flick until the list rests.
    double FlickFrameP99()
    {
        _frames->Restart();
        for (const qreal direction : {1, -1}) {
            for (int flick = 0; flick < Flicks; ++flick) {
                _app.Flick("PanelChatMessage/messages", {0, direction * 600});
                _app.Settle();
            }
        }
        return Percentile99(_frames->Times());
    }

    /// From the message's posting to the first frame that draws it.
    double Live(const QString& content)
    {
        _frames->Await(content);
        const Clock::time_point posted = Clock::now();
        Chat(content);
        _app.WaitUntil([&] { return _frames->ShownAt().has_value(); });
        _app.Settle();
        return Milliseconds(*_frames->ShownAt() - posted).count();
    }

private:
    Sandbox _sandbox;
    AppDriver _app;
    /// On the window of the restarted app.
    std::optional<Frames> _frames;
};

void Measure()
{
    Room room;
    for (int index = 0; index < ShortOnes; ++index) {
        room.Chat(u"Before %1"_s.arg(index));
    }
    room.Chat(Japanese(u"長文一"_s, LongLength));
    for (int index = 0; index < ShortOnes; ++index) {
        room.Chat(u"After %1"_s.arg(index));
    }

    const double open = room.Open(u"After 9"_s);
    const double flick = room.FlickFrameP99();
    room.Leave();
    const double reopen = room.Open(u"After 9"_s);
    const double live = room.Live(Japanese(u"長文二"_s, LongLength));
    const double emoji =
        room.Live(u"Family "_s + u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s.repeated(FamilyEmoji));
    std::printf("chat_long_open_ms %.1f\nchat_long_reopen_ms %.1f\nchat_long_flick_frame_p99_ms %.2f\n"
                "chat_long_live_ms %.1f\nchat_emoji_live_ms %.1f\n",
                open, reopen, flick, live, emoji);
}

} // namespace
} // namespace kemu::test

int main(int argc, char** argv)
{
    return kemu::test::MeasureOnSoftwareRenderer(argc, argv, kemu::test::Measure);
}
