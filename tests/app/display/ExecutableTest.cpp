#include "platform/Files.h"
#include "storage/preferences/InMemoryNewsRepository.h"
#include "support/app/AppDriver.h"
#include "support/graphql/AppProcess.h"
#include "support/requests/SignedIn.h"
#include "support/ui/ItemQuery.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <limits>
#include <optional>

namespace kemu::test {
namespace {

/// Runs a program to its end with its output thrown away, and gives its exit code.
int RunQuietly(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    process.waitForFinished();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

/// A window manager on the display, as a player's desktop has one: it frames, places and focuses the window,
/// and its close button asks the window to close.
class WindowManager
{
public:
    WindowManager()
    {
        _process.setStandardOutputFile(QProcess::nullDevice());
        _process.setStandardErrorFile(QProcess::nullDevice());
        _process.start(u"openbox"_s, {});
        WaitUntil([] { return RunQuietly(u"wmctrl"_s, {u"-m"_s}) == 0; });
    }
    Q_DISABLE_COPY_MOVE(WindowManager)
    ~WindowManager()
    {
        _process.terminate();
        _process.waitForFinished();
    }

    /// As a tap on the close button of the window's frame.
    static void Close(WId window) { RunQuietly(u"wmctrl"_s, {u"-i"_s, u"-c"_s, QString::number(window)}); }

private:
    QProcess _process;
};

class Executable : public testing::Test
{
protected:
    Executable() { PrepareAppProcess(app); }

    const WindowManager windowManager;

    void WaitForItsEnd()
    {
        WaitUntil([this] { return app.state() == QProcess::NotRunning; });
    }

    const Sandbox sandbox;
    QProcess app;
};

bool ScreenShows(QRgb colour)
{
    const QImage screen =
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertedTo(QImage::Format_RGB32);
    const std::span pixels(reinterpret_cast<const QRgb*>(screen.constBits()),
                           screen.sizeInBytes() / sizeof(QRgb));
    return std::ranges::count(pixels, colour) > 100;
}

TEST_F(Executable, DrawsTalksToTheServerAndQuitsCleanly)
{
    constexpr QRgb ActionColour = 0xFFE11D3F;
    app.start();
    WaitUntil([this] { return sandbox.CountReceived(u"KemuPlayerAppVersion"_s) > 0; });
    WaitUntil([] { return ScreenShows(ActionColour); });

    app.terminate();
    WaitForItsEnd();
    const QByteArray output = app.readAll();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains("qrc:")) << output.toStdString();
}

/// A tap on the way back from the screen in front.
constexpr const char* Back = nullptr;

/// A long session from the home screen: the Cricket analysis with its help and every play type, the other
/// screens of the home screen, and an award movie's preview, left playing.
const std::vector<const char*> LongSession{
    "playDataButton",
    "buttonStandardCR",
    "btnAnalysis",
    "btnHelpGameType",
    "buttonAllTypes",
    "toggleType[0]",
    "toggleType[1]",
    "toggleType[2]",
    "toggleType[3]",
    "toggleType[4]",
    "toggleType[5]",
    "toggleType[6]",
    "toggleType[7]",
    "toggleType[8]",
    "buttonCloseType",
    "buttonCloseDescription",
    "buttonHelpScreen",
    Back,
    Back,
    Back,
    Back,
    "buttonMatchHistory",
    Back,
    "buttonRanking",
    Back,
    "buttonMessage",
    Back,
    "buttonSearchPlayers",
    Back,
    "toItemShopButton",
    Back,
    "toCustomizeButton",
    "toAwardCustomizeButton",
    "previewVideo/playButton",
};

/// The item of that object name in the tree that `root` draws.
QQuickItem& Named(QQuickItem& root, const QString& objectName)
{
    std::vector<QQuickItem*> items{&root};
    while (!items.empty()) {
        QQuickItem* item = items.back();
        items.pop_back();
        if (item->objectName() == objectName) {
            return *item;
        }
        items.insert(items.end(), item->childItems().cbegin(), item->childItems().cend());
    }
    throw DriverError(objectName.toStdString() + " is not in the window.");
}

/// Where the taps of the session land: found by going through it in an app of this process, which is laid
/// out as the executable is. Leaves the demo account signed in, with all news seen.
std::vector<QPointF> PlacesOfTaps(const std::vector<const char*>& session)
{
    SignInAs(DemoAccount);
    storage::InMemoryNewsRepository::RememberIfNew({std::numeric_limits<int>::max()});
    AppDriver app;
    app.Open(u"PanelDashBoard"_s);
    std::vector<QPointF> places;
    for (const char* name : session) {
        const QString control = name != Back ? QString::fromUtf8(name) : app.FrontPanel() + "/buttonBack"_L1;
        // The play types' toggles carry their index in their own name, where a path reads a match's number.
        if (control.contains(u'[')) {
            places.push_back(SceneCenter(Named(*app.Window().contentItem(), control)));
            app.TapAt(places.back());
        } else {
            places.push_back(app.Tap(control));
        }
    }
    return places;
}

/// The executable's window on the X display that this process draws on, once it has one.
class ExecutableWindow
{
public:
    explicit ExecutableWindow(const QProcess& app)
    {
        WaitUntil([&] {
            QProcess search;
            search.start(u"xdotool"_s,
                         {u"search"_s, u"--onlyvisible"_s, u"--pid"_s, QString::number(app.processId())});
            search.waitForFinished();
            _id = search.readAllStandardOutput().split('\n').constFirst().toULongLong();
            return _id != 0;
        });
    }

    /// Clicks as a player does, through the X server, and waits until the window answers. Each tap of a
    /// session changes what it shows, so a tap that lands beside its control does not go unnoticed.
    void TapAt(QPointF position) const
    {
        Change([&] {
            QProcess::execute(u"xdotool"_s, {u"mousemove"_s, u"--window"_s, QString::number(_id),
                                             QString::number(qRound(position.x())),
                                             QString::number(qRound(position.y())), u"click"_s, u"1"_s});
        });
    }

    /// Does what changes the window, and waits until it shows the change.
    void Change(const std::function<void()>& action) const
    {
        const QImage before = Picture();
        action();
        Sample([&](const QImage& picture) { return picture != before; });
    }

    /// Waits until the window has drawn the same picture for a while: its screen has opened and loaded.
    void WaitUntilStill() const
    {
        QImage last;
        QElapsedTimer sinceChange;
        Sample([&](const QImage& picture) {
            if (picture != last) {
                last = picture;
                sinceChange.start();
            }
            return sinceChange.elapsed() >= 700;
        });
    }

    /// Waits until the window has drawn several different pictures in a row, as a playing video does.
    void WaitUntilMoving() const
    {
        QImage last;
        int changes = 0;
        Sample([&](const QImage& picture) {
            changes = picture != last ? changes + 1 : 0;
            last = picture;
            return changes > 5;
        });
    }

    void Close() const { WindowManager::Close(_id); }

    /// Whether the window is still on the screen: it is gone once the app has destroyed or hidden it.
    bool IsShown() const
    {
        xcb_connection_t* connection = Connection();
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, static_cast<xcb_window_t>(_id)), nullptr),
            &std::free);
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

private:
    static xcb_connection_t* Connection()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 == nullptr) {
            throw DriverError("Needs an X display.");
        }
        return x11->connection();
    }

    QImage Picture() const { return QGuiApplication::primaryScreen()->grabWindow(_id).toImage(); }

    /// Hands the condition a picture of the window every tenth of a second until it holds.
    void Sample(const std::function<bool(const QImage&)>& condition) const
    {
        QElapsedTimer sinceSample;
        WaitUntil([&] {
            if (sinceSample.isValid() && sinceSample.elapsed() < 100) {
                return false;
            }
            sinceSample.start();
            return condition(Picture());
        });
    }

    WId _id = 0;
};

/// The environment of a player's start, as `scripts/run` gives it, with that renderer: none of what this test
/// process sets for itself (its language, its platform, the web engine's flags), the platform's render loop,
/// and no leak excused but those that every sanitized executable excuses. Where OpenGL fails, Qt draws with
/// its software renderer instead.
QProcessEnvironment PlayersEnvironment(const QString& renderer)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto* variable : {"LC_ALL", "QT_QPA_PLATFORM", "QTWEBENGINE_CHROMIUM_FLAGS", "QSG_RENDER_LOOP",
                                 "ASAN_OPTIONS", "LSAN_OPTIONS"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    environment.insert(u"LANG"_s, u"en_US.UTF-8"_s);
    environment.insert(u"QT_QUICK_BACKEND"_s, renderer);
    return environment;
}

TEST_F(Executable, QuitsWithoutALeakAfterALongSessionWhenItsWindowIsClosed)
{
    const std::vector<QPointF> taps = PlacesOfTaps(LongSession);

    // The software renderer shows no video.
    for (const auto& [renderer, drawsVideo] : {std::pair{u"rhi"_s, true}, std::pair{u"software"_s, false}}) {
        SCOPED_TRACE(renderer.toStdString());
        app.setProcessEnvironment(PlayersEnvironment(renderer));
        const int analyses = sandbox.CountReceived(u"GetCricketAnalysisResult"_s);
        const int newsLists = sandbox.CountReceived(u"GetInAppInformationListByUser"_s);
        app.start();
        WaitUntil([&] { return sandbox.CountReceived(u"GetInAppInformationListByUser"_s) > newsLists; });
        const ExecutableWindow window(app);
        for (const QPointF place : taps) {
            window.WaitUntilStill();
            window.TapAt(place);
        }
        if (drawsVideo) {
            window.WaitUntilMoving();
        }
        EXPECT_GT(sandbox.CountReceived(u"GetCricketAnalysisResult"_s), analyses)
            << "The session went its way.";

        window.Close();
        WaitForItsEnd();
        const QByteArray output = app.readAll();
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.exitCode(), 0) << output.toStdString();
        EXPECT_FALSE(output.contains("LeakSanitizer")) << output.toStdString();
    }
}

/// Where a player closes the window: the screen that a session of taps from the home screen leads to, and
/// what is under way there.
struct Closing
{
    const char* Where;
    /// Null for a first start on a fresh data folder, which stands on the language screen.
    std::optional<std::vector<const char*>> Session;
    /// Done just before the last tap, or before the close when there is none.
    std::function<void(const Sandbox&)> Prepare = [](const Sandbox&) {};
    /// Whether the window is closed once it stands still, or while the last tap still moves it.
    bool Settles = true;
};

const std::vector<Closing> Closings{
    {"the language screen of a first start", std::nullopt},
    {"home", std::vector<const char*>{}},
    {"home with a chat toast up", std::vector<const char*>{},
     [](const Sandbox& sandbox) {
         sandbox.Control(u"chat"_s, {{"from", 32}, {"to", DemoAccount.MainPlayer155}, {"content", "Darts?"}});
     },
     false},
    {"Messages", std::vector{"buttonMessage"}},
    {"a chat room", std::vector{"buttonMessage", "room=Jordan"}},
    {"a modal asking to close a chat room",
     std::vector{"buttonMessage", "buttonEdit", "room=Jordan/buttonDeleteChat"}},
    {"Match history", std::vector{"buttonMatchHistory"}},
    {"Match history while it loads", std::vector{"buttonMatchHistory"},
     [](const Sandbox& sandbox) { sandbox.Hold({}); }, false},
    {"Customize while it opens", std::vector{"toCustomizeButton"}, [](const Sandbox&) {}, false},
};

TEST_F(Executable, QuitsWithinASecondOfItsWindowsCloseButtonWhereverAPlayerPressesIt)
{
    for (const Closing& closing : Closings) {
        sandbox.Release();
        const std::vector<QPointF> taps =
            closing.Session ? PlacesOfTaps(*closing.Session) : std::vector<QPointF>{};
        for (const QString& renderer : {u"rhi"_s, u"software"_s}) {
            SCOPED_TRACE(std::string(closing.Where) + " with the renderer " + renderer.toStdString());
            sandbox.Release();
            app.setProcessEnvironment(PlayersEnvironment(renderer));
            const int versionChecks = sandbox.CountReceived(u"KemuPlayerAppVersion"_s);
            const int newsLists = sandbox.CountReceived(u"GetInAppInformationListByUser"_s);
            app.start();
            if (closing.Session) {
                WaitUntil(
                    [&] { return sandbox.CountReceived(u"GetInAppInformationListByUser"_s) > newsLists; });
            } else {
                WaitUntil([&] { return sandbox.CountReceived(u"KemuPlayerAppVersion"_s) > versionChecks; });
            }
            const ExecutableWindow window(app);
            for (std::size_t tap = 0; tap < taps.size(); ++tap) {
                window.WaitUntilStill();
                if (tap + 1 == taps.size()) {
                    closing.Prepare(sandbox);
                }
                window.TapAt(taps[tap]);
            }
            if (taps.empty()) {
                window.WaitUntilStill();
                if (!closing.Settles) {
                    window.Change([&] { closing.Prepare(sandbox); });
                }
            }
            if (closing.Settles) {
                window.WaitUntilStill();
            }

            QElapsedTimer sinceClose;
            sinceClose.start();
            window.Close();
            WaitUntil([&] { return !window.IsShown(); });
            EXPECT_LT(sinceClose.elapsed(), 1000) << "The window stood.";
            WaitForItsEnd();
            const QByteArray output = app.readAll();
            EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(app.exitCode(), 0) << output.toStdString();
            EXPECT_FALSE(output.contains("LeakSanitizer")) << output.toStdString();
        }
    }
}

TEST_F(Executable, NamesAMissingSettingAndFails)
{
    Files::Write(app.arguments().at(1), "{}");
    app.start();
    WaitForItsEnd();
    EXPECT_EQ(app.exitCode(), EXIT_FAILURE);
    EXPECT_THAT(app.readAll().toStdString(), testing::HasSubstr(R"(The setting "apiUrl" is missing.)"));
}

} // namespace
} // namespace kemu::test
