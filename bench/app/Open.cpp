// From the lift of a finger to the first frame in which something of the next screen can be seen, over a
// first start and two tours of the screens. The app runs on its own clocks and render loop. Needs an X
// display.

#include "Tour.h"
#include "app/Application.h"
#include "app/EntryPoint.h"
#include "platform/Background.h"
#include "platform/BuildSettings.h"
#include "platform/Checked.h"
#include "platform/Console.h"
#include "platform/DataFolder.h"
#include "platform/ProcessState.h"
#include "storage/preferences/InMemoryNewsRepository.h"
#include "support/ui/ItemQuery.h"
#include "support/ui/PointerInput.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <limits>

namespace kemu::test {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int Tours = 2;
constexpr auto PressSpan = 80ms;
/// A screen that draws nothing for this long is at rest. Shorter than a blink of the text cursor.
constexpr auto QuietSpan = 250ms;

bool DrawsInWindow(const QQuickItem* item)
{
    if (!item->isVisible() || item->opacity() == 0) {
        return false;
    }
    const QRectF window = item->window()->contentItem()->boundingRect();
    return (item->flags().testFlag(QQuickItem::ItemHasContents) &&
            window.intersects(item->mapRectToScene(item->boundingRect()))) ||
           std::ranges::any_of(item->childItems(), DrawsInWindow);
}

/// Taps at a player's pace and times the taps that open something.
class Player : public QObject
{
public:
    explicit Player(QQuickWindow& window) : _window(&window)
    {
        connect(_window, &QQuickWindow::afterAnimating, this, &Player::OnFrameLaidOut);
        // These come from the render thread, the first while the main thread waits.
        connect(_window, &QQuickWindow::beforeSynchronizing, this, &Player::OnFrameBegun,
                Qt::DirectConnection);
        connect(_window, &QQuickWindow::frameSwapped, this, &Player::OnFrameShown, Qt::DirectConnection);
    }

    void Follow(const Walk& walk)
    {
        for (const Step& step : walk) {
            Tap(step);
            if (!step.Text.isEmpty()) {
                Type(step.Text);
            }
        }
    }

    const std::vector<Milliseconds>& Openings() const { return _openings; }

private:
    void Tap(const Step& step)
    {
        PointerInput finger(*_window, Pointer::Touch);
        finger.Press(SceneCenter(Reach(step)));
        const auto pressed = Clock::now();
        WaitUntil([pressed] { return Clock::now() - pressed > PressSpan; });

        _awaited = QString::fromUtf8(step.Opens);
        const auto lifted = Clock::now();
        finger.Release();
        if (step.Opens != nullptr) {
            WaitUntil([&] { return _openedAt.load() > lifted; });
            _openings.emplace_back(_openedAt.load() - lifted);
            std::fprintf(stderr, "%6.1f ms  %s\n", _openings.back().count(), step.Opens);
        }
        _lastActivity = Clock::now();
    }

    QQuickItem& Reach(const Step& step)
    {
        std::vector<QQuickItem*> found;
        WaitUntil([&] {
            if (RealTimeWork::IsPending() || Clock::now() - _lastActivity.load() < QuietSpan) {
                return false;
            }
            found = FindItems(*_window->contentItem(), QString::fromUtf8(step.Control));
            return !found.empty();
        });
        QQuickItem& control = Require(step.Text.isEmpty() ? found.front() : EditorOf(*found.front()));
        ScrollIntoView(control);
        if (const auto obstacle = TapObstacle(control)) {
            throw InvalidOperation(u"%1 %2."_s.arg(QString::fromUtf8(step.Control), *obstacle));
        }
        return control;
    }

    void Type(const QString& text)
    {
        QTest::keyClick(_window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar character : text) {
            QTest::keyClick(_window, character.toLatin1());
        }
    }

    void OnFrameLaidOut()
    {
        _isAwaitedInView = !_awaited.isEmpty() &&
                           std::ranges::any_of(FindItems(*_window->contentItem(), _awaited), DrawsInWindow);
    }

    void OnFrameBegun()
    {
        _isOpeningFrame = std::exchange(_isAwaitedInView, false);
        if (_isOpeningFrame) {
            _awaited.clear();
        }
    }

    void OnFrameShown()
    {
        _lastActivity = Clock::now();
        if (std::exchange(_isOpeningFrame, false)) {
            _openedAt = Clock::now();
        }
    }

    QQuickWindow* _window;
    QString _awaited;
    bool _isAwaitedInView = false;
    bool _isOpeningFrame = false;
    std::atomic<Clock::time_point> _lastActivity = Clock::now();
    std::atomic<Clock::time_point> _openedAt;
    std::vector<Milliseconds> _openings;
};

void Measure()
{
    // Otherwise the news would open over the home screen untapped.
    storage::InMemoryNewsRepository::RememberIfNew({std::numeric_limits<int>::max()});
    const app::Application application;
    Player player(application.Window());
    application.Window().requestActivate();
    app::EntryPoint::Start();

    player.Follow(FirstStart());
    for (int tour = 0; tour < Tours; ++tour) {
        for (const Walk& trip : RoundTrips()) {
            player.Follow(trip);
        }
    }

    auto openings = player.Openings();
    std::ranges::sort(openings);
    std::printf("open_p95_ms %.1f\nopen_median_ms %.1f\nopen_max_ms %.1f\n",
                openings[openings.size() * 95 / 100].count(), openings[openings.size() / 2].count(),
                openings.back().count());
}

} // namespace
} // namespace kemu::test

int main(int argc, char** argv)
{
    using namespace kemu;

    qputenv("QT_QPA_PLATFORM", "xcb");
    const QGuiApplication application(argc, argv);
    // Not the tests' environment, whose clock stands still.
    const QTemporaryDir data;
    DataFolder::SetRoot(data.path());
    Console::SetEcho(false);
    BuildSettings::Current() = BuildSettings::Parse(ToJsonText(test::ValidSettings()), {});
    const test::Sandbox sandbox;

    test::Measure();
    ResetProcessState();
}
