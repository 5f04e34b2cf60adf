/*
 * Sets up the process, reads the command line and runs the window until the event loop ends. A
 * missing or bad setting ends the process with a failure status before any window exists. The
 * window is gone before the process-wide state is reset, and both steps come before the
 * `QGuiApplication` in `main` is destroyed.
 */
#include "app/Application.h"
#include "app/EntryPoint.h"
#include "platform/AppEvents.h"
#include "platform/BuildSettings.h"
#include "platform/Console.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/MediaSetup.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"
#include "platform/desktop/QuitSignals.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace kemu::app {
namespace {

/// Throws `InvalidSetting`.
void ApplyCommandLine(const QCoreApplication& application)
{
    const QCommandLineOption config(u"config"_s, u"The settings file; see docs/settings.md."_s, u"file"_s);
    const QCommandLineOption dataDir(u"data-dir"_s, u"Where the app keeps its data."_s, u"folder"_s);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({config, dataDir});
    // Exits the process itself for `--help`, `--version` and unknown options, so the lines below
    // see only a well-formed command line.
    parser.process(application);

    if (!parser.isSet(config))
        throw InvalidSetting(u"Name a settings file with --config, or start the app with scripts/run."_s);
    BuildSettings::Current() = BuildSettings::Load(parser.value(config));
    if (parser.isSet(dataDir))
        DataFolder::SetRoot(parser.value(dataDir));
}

int ShowWindow()
{
    // Local, so the window and its panels are destroyed on return, before `Run` resets the process
    // state.
    const Application application;
    EntryPoint::Start(application.Window());
    return QGuiApplication::exec();
}

int Run()
{
    Console::CaptureQtMessages();
    AppEvents::Instance().FollowApplication();
    QuitOnTerminationSignals();

    const int status = ShowWindow();
    ResetProcessState();
    return status;
}

} // namespace
} // namespace kemu::app

int main(int argc, char* argv[])
{
    kemu::SetUpMedia();
    const QGuiApplication application(argc, argv);
    // Set before the command line is parsed, because `--version` prints both.
    QGuiApplication::setApplicationName(kemu::Device::Facts().ProductName);
    QGuiApplication::setApplicationVersion(kemu::Device::Facts().AppVersion);
    try {
        kemu::app::ApplyCommandLine(application);
    } catch (const kemu::InvalidSetting& error) {
        std::fprintf(stderr, "kemuplayer: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return kemu::app::Run();
}
