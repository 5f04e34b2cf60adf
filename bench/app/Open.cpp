// From the lift of a finger to the first frame in which something of the next screen can be seen, over a
// first start and two tours of every screen. Standard error splits each opening and names the five slowest
// screens; the output also gives the slowest median of a screen's openings. The app runs on its own clocks
// and render loop. Needs an X display. To look into a few screens: KEMU_OPEN_TRIPS=5,8 follows only those
// round trips (counted from 0) after the first start, KEMU_OPEN_TOURS=4 makes that many tours; a narrowed run
// prints the openings alone.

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

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

/// Where the time of one opening went.
struct Opening
{
    const char* Name = "";
    Milliseconds Total{};
    Milliseconds Making{};
    /// Until the tap's own handling returned: mostly the making of the screen's items, and a frame with it
    /// when one fell due meanwhile.
    Milliseconds Handling{};
    Milliseconds Copying{};
    Milliseconds Drawing{};
    /// The main thread's own time while the screen was made: the rest of the making is waiting.
    Milliseconds Working{};

    void Print() const
    {
        std::fprintf(
            stderr,
            "%6.1f ms  %-36s making %6.1f  copying %5.1f  drawing %5.1f  handling %5.1f  working %5.1f\n",
            Total.count(), Name, Making.count(), Copying.count(), Drawing.count(), Handling.count(),
            Working.count());
    }
};

/// Taps at a player's pace and times the taps that open something.
class Player : public QObject
{
public:
    explicit Player(QQuickWindow& window) : _window(&window)
    {
        pthread_getcpuclockid(pthread_self(), &_mainThreadClock);
        connect(_window, &QQuickWindow::afterAnimating, this, &Player::OnFrameLaidOut);
        // These come from the render thread, the first while the main thread waits.
        connect(_window, &QQuickWindow::beforeSynchronizing, this, &Player::OnFrameBegun,
                Qt::DirectConnection);
        connect(_window, &QQuickWindow::afterSynchronizing, this, &Player::OnFrameSynchronized,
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
    const std::set<QString>& Seen() const { return _seen; }

    /// The screen or overlay whose median opening is the slowest, with that median.
    std::pair<std::string, Milliseconds> SlowestMedian() const
    {
        std::pair<std::string, Milliseconds> slowest;
        for (auto [name, openings] : _byName) {
            std::ranges::sort(openings);
            const std::size_t half = openings.size() / 2;
            const Milliseconds median =
                openings.size() % 2 == 1 ? openings[half] : (openings[half - 1] + openings[half]) / 2;
            if (median > slowest.second) {
                slowest = {name, median};
            }
        }
        return slowest;
    }

    /// The slowest opening of each screen or overlay, slowest first.
    std::vector<Opening> SlowestOpenings() const
    {
        std::vector<Opening> openings;
        for (const auto& [name, opening] : _slowest) {
            openings.push_back(opening);
        }
        std::ranges::sort(openings, std::greater{}, &Opening::Total);
        return openings;
    }

private:
    void Tap(const Step& step)
    {
        std::optional<PointerInput> finger;
        if (step.Call) {
            WaitUntilQuiet();
        } else {
            finger.emplace(*_window, Pointer::Touch);
            finger->Press(SceneCenter(Reach(step)));
            const auto pressed = Clock::now();
            WaitUntil([pressed] { return Clock::now() - pressed > PressSpan; });
        }

        _awaited = QString::fromUtf8(step.Opens);
        const Milliseconds liftedWork = MainThreadTime();
        const auto lifted = Clock::now();
        if (finger) {
            finger->Release();
        } else {
            step.Call();
        }
        const auto handled = Clock::now();
        if (step.Opens != nullptr) {
            WaitUntil([&] { return _openedAt.load() > lifted; });
            _openings.emplace_back(_openedAt.load() - lifted);
            _seen.insert(QString::fromUtf8(step.Opens));
            // Until the frame's synchronisation the main thread makes the screen (and waits for whatever
            // the screen waits for); the render thread then copies the scene and draws it.
            const Milliseconds making = _syncedFrom.load() - lifted;
            const Milliseconds copying = _syncedUntil.load() - _syncedFrom.load();
            const Milliseconds drawing = _openedAt.load() - _syncedUntil.load();
            const Opening opening{step.Opens,
                                  _openings.back(),
                                  making,
                                  handled - lifted,
                                  copying,
                                  drawing,
                                  _syncedFromWork.load() - liftedWork};
            opening.Print();
            _byName[opening.Name].push_back(opening.Total);
            Opening& slowest = _slowest[opening.Name];
            if (opening.Total > slowest.Total) {
                slowest = opening;
            }
        }
        _lastActivity = Clock::now();
    }

    bool IsQuiet() const
    {
        return !RealTimeWork::IsPending() && Clock::now() - _lastActivity.load() >= QuietSpan;
    }

    void WaitUntilQuiet()
    {
        WaitUntil([this] { return IsQuiet(); });
    }

    QQuickItem& Reach(const Step& step)
    {
        std::vector<QQuickItem*> found;
        WaitUntil([&] {
            if (!IsQuiet()) {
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
        if (const auto* front = ui::PanelManager::HasInstance() ? ui::Panels().FrontPanel() : nullptr) {
            _seen.insert(front->Name());
        }
        _isAwaitedInView = !_awaited.isEmpty() &&
                           std::ranges::any_of(FindItems(*_window->contentItem(), _awaited), DrawsInWindow);
    }

    void OnFrameBegun()
    {
        _isOpeningFrame = std::exchange(_isAwaitedInView, false);
        if (_isOpeningFrame) {
            _awaited.clear();
            _syncedFrom = Clock::now();
            _syncedFromWork = MainThreadTime();
        }
    }

    void OnFrameSynchronized()
    {
        if (_isOpeningFrame) {
            _syncedUntil = Clock::now();
        }
    }

    void OnFrameShown()
    {
        _lastActivity = Clock::now();
        if (std::exchange(_isOpeningFrame, false)) {
            _openedAt = Clock::now();
        }
    }

    Milliseconds MainThreadTime() const
    {
        timespec time{};
        clock_gettime(_mainThreadClock, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

    QQuickWindow* _window;
    clockid_t _mainThreadClock{};
    QString _awaited;
    bool _isAwaitedInView = false;
    bool _isOpeningFrame = false;
    std::atomic<Clock::time_point> _lastActivity = Clock::now();
    std::atomic<Clock::time_point> _syncedFrom;
    std::atomic<Clock::time_point> _syncedUntil;
    std::atomic<Milliseconds> _syncedFromWork{};
    std::atomic<Clock::time_point> _openedAt;
    std::vector<Milliseconds> _openings;
    /// The panels shown so far, by name.
    std::set<QString> _seen;
    std::map<std::string, Opening> _slowest;
    std::map<std::string, std::vector<Milliseconds>> _byName;
};

void Measure()
{
    // Otherwise the news would open over the home screen untapped.
    storage::InMemoryNewsRepository::RememberIfNew({std::numeric_limits<int>::max()});
    const app::Application application;
    Player player(application.Window());
    application.Window().requestActivate();
    app::EntryPoint::Start(application.Window());

    player.Follow(FirstStart());
    const QStringList only = qEnvironmentVariable("KEMU_OPEN_TRIPS").split(u',', Qt::SkipEmptyParts);
    const int tours = qEnvironmentVariableIntValue("KEMU_OPEN_TOURS");
    for (int tour = 0; tour < (tours > 0 ? tours : Tours); ++tour) {
        int index = 0;
        for (const Walk& trip : RoundTrips()) {
            if (only.isEmpty() || only.contains(QString::number(index))) {
                player.Follow(trip);
            }
            ++index;
        }
    }
    if (!only.isEmpty()) {
        return;
    }

    const std::set<QString> panels = AllPanelNames();
    QStringList missing;
    std::ranges::copy_if(panels, std::back_inserter(missing),
                         [&](const QString& name) { return !player.Seen().contains(name); });
    std::printf("panels_opened %zu\n", panels.size() - static_cast<std::size_t>(missing.size()));
    if (!missing.isEmpty()) {
        throw InvalidOperation(u"The tour opens no %1."_s.arg(missing.join(u", "_s)));
    }

    std::fprintf(stderr, "The slowest:\n");
    const auto slowest = player.SlowestOpenings();
    for (std::size_t i = 0; i < std::min<std::size_t>(slowest.size(), 5); ++i) {
        slowest[i].Print();
    }

    const auto [slowestName, slowestMedian] = player.SlowestMedian();
    std::fprintf(stderr, "The slowest median: %.1f ms  %s\n", slowestMedian.count(), slowestName.c_str());

    auto openings = player.Openings();
    std::ranges::sort(openings);
    std::printf("open_p95_ms %.1f\nopen_median_ms %.1f\nopen_max_ms %.1f\n",
                openings[openings.size() * 95 / 100].count(), openings[openings.size() / 2].count(),
                openings.back().count());
    std::printf("open_slowest_panel_median_ms %.1f\n", slowestMedian.count());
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
