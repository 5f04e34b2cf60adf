/*
 * Sets up the process-wide state for a test and lets the test simulate a restart. BeginEnvironment
 * makes one TestRun and starts the process on it; RestartProcess clears the process state and
 * starts again on the same run, so the data folder, the opened pages and the console record carry
 * over; EndEnvironment drops the run. OpenedPages and ConsoleText read it, so they belong between
 * begin and end.
 */
#include "support/platform/Environment.h"

#include "platform/Browser.h"
#include "platform/BuildSettings.h"
#include "platform/Console.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/FrameClock.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/WallClock.h"
#include "support/platform/ConsoleSpy.h"
#include "support/platform/Folders.h"

#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <list>

namespace kemu::test {

namespace {

struct RecordingBrowser final : IBrowser
{
    void Open(const QUrl& url) override { Pages << url; }

    QList<QUrl> Pages;
};

/// What outlives a restart within one test.
struct TestRun
{
    QTemporaryDir Data;
    std::shared_ptr<RecordingBrowser> Browser = std::make_shared<RecordingBrowser>();
    // A spy holds a mutex and cannot be moved; a list adds one per start without moving the
    // earlier ones.
    std::list<ConsoleSpy> Consoles;
};

std::optional<TestRun> currentRun;

void StartProcess(const BuildSettings& settings)
{
    Console::SetEcho(qEnvironmentVariableIsSet("KEMU_VERBOSE"));
    currentRun->Consoles.emplace_back();
    DataFolder::SetRoot(currentRun->Data.path());
    BuildSettings::Current() = settings;
    FrameClock::Instance().SetManual();
    WallClock::SetZone(QTimeZone::utc());
    Random::Seed(1);
    Service<IBrowser>::Provide(currentRun->Browser);
}

} // namespace

void BeginEnvironment()
{
    ResetProcessState();
    currentRun.emplace();
    StartProcess(BuildSettings::Parse(ToJsonText(ValidSettings()), {}));
}

void EndEnvironment(bool failed)
{
    ResetProcessState();
    if (failed)
        std::printf("Console:\n%s\n", qUtf8Printable(ConsoleText()));
    // Comes last: ConsoleText still reads the run, and ending it deletes the temporary folder.
    currentRun.reset();
}

void RestartProcess()
{
    // A copy, because the reset comes before the settings are put back.
    const BuildSettings settings = BuildSettings::Current();
    ResetProcessState();
    StartProcess(settings);
}

Json ValidSettings()
{
    Json settings = ParseJson(Files::Read(SourcePath(u"config/template.json"_s))).value();
    // Nothing listens on the discard port: a test that wants a server starts the sandbox.
    settings["apiUrl"] = "https://127.0.0.1:9/";
    settings["webSocketUrl"] = "wss://127.0.0.1:9/";
    // Id128 gives 32 hex digits without dashes, so the first 8 and the last 16 never overlap.
    const QString random = QUuid::createUuid().toString(QUuid::Id128);
    settings["cipher"] = {{"key", random.left(8)}, {"vector", random.right(16)}};
    return settings;
}

const QList<QUrl>& OpenedPages()
{
    return currentRun->Browser->Pages;
}

QString ConsoleText()
{
    QString text;
    for (const ConsoleSpy& console : currentRun->Consoles)
        text += console.Text();
    return text;
}

} // namespace kemu::test
