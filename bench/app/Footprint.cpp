// What the real executable costs: its start and its memory at the home screen, each over an empty
// Qt Quick window's, and what it does while that screen rests. Standard error lists the largest parts of
// both memories. Needs an X display.

#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "support/graphql/AppProcess.h"
#include "support/platform/Folders.h"
#include "support/requests/SignedIn.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <map>

namespace kemu::test {
namespace {

constexpr int Starts = 15;
/// Long enough for two heart-beats.
constexpr auto IdleSpan = 20s;
/// Longer than any pause between the splash screen and the home screen.
constexpr auto QuietSpan = 4s;

/// A running program whose frames are counted, from the render loop's own log.
class Observed
{
public:
    explicit Observed(const std::function<void(QProcess&)>& prepare)
    {
        prepare(_process);
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.insert(u"QT_LOGGING_RULES"_s, u"qt.scenegraph.time.render*=true"_s);
        _process.setProcessEnvironment(environment);
        _process.setProcessChannelMode(QProcess::MergedChannels);
        _sinceStart.start();
        _process.start();
    }

    ~Observed()
    {
        _process.terminate();
        _process.waitForFinished();
    }

    double MillisecondsToFirstFrame()
    {
        while (FramesWithin(1ms) == 0) {
        }
        return static_cast<double>(_sinceStart.nsecsElapsed()) / 1e6;
    }

    void WaitUntilAtRest()
    {
        MillisecondsToFirstFrame();
        while (FramesWithin(QuietSpan) > 0) {
        }
    }

    int FramesWithin(Duration span)
    {
        int frames = 0;
        for (const QDeadlineTimer deadline(span, Qt::PreciseTimer); !deadline.hasExpired();) {
            _process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
            if (_process.state() == QProcess::NotRunning) {
                throw IoError(_process.program() + " ended by itself."_L1);
            }
            while (_process.canReadLine()) {
                frames += EndsAFrame(_process.readLine().toLower()) ? 1 : 0;
            }
        }
        return frames;
    }

    double PeakMegabytes() const { return StatusMegabytes(u"VmHWM"_s); }

    double ResidentMegabytes() const { return StatusMegabytes(u"VmRSS"_s); }

    double CpuSeconds() const
    {
        const QDir threads(Folder() + "/task"_L1);
        double nanoseconds = 0;
        for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            nanoseconds +=
                Files::Read(threads.filePath(thread + "/schedstat"_L1)).split(' ').first().toDouble();
        }
        return nanoseconds / 1e9;
    }

    /// What is resident, summed by mapped file, with the anonymous memory and the heap as one entry each,
    /// largest first.
    std::vector<std::pair<QString, double>> ResidentByMapping() const
    {
        std::map<QString, double> kilobytes;
        QString mapping;
        for (const QByteArray& line : Files::Read(Folder() + "/smaps"_L1).split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':')) {
                mapping = fields.size() >= 6 ? QString::fromUtf8(fields[5]) : u"[anonymous]"_s;
            } else if (fields.size() >= 2 && fields[0] == "Rss:") {
                kilobytes[mapping] += fields[1].toDouble();
            }
        }
        std::vector<std::pair<QString, double>> sorted;
        for (const auto& [name, size] : kilobytes) {
            sorted.emplace_back(name, size / 1024);
        }
        std::ranges::sort(sorted, std::greater{}, &std::pair<QString, double>::second);
        return sorted;
    }

private:
    /// The threaded loop also reports a "frame" before it has a scene to draw.
    bool EndsAFrame(const QByteArray& line)
    {
        _hasDrawn = _hasDrawn || line.contains("time in renderer");
        return _hasDrawn && line.contains("frame rendered");
    }

    QString Folder() const { return u"/proc/%1"_s.arg(_process.processId()); }

    double StatusMegabytes(const QString& field) const
    {
        const QString status = QString::fromLatin1(Files::Read(Folder() + "/status"_L1));
        return QRegularExpression(field + uR"(:\s*(\d+))"_s).match(status).captured(1).toDouble() / 1024;
    }

    QProcess _process;
    QElapsedTimer _sinceStart;
    bool _hasDrawn = false;
};

void PrepareEmptyWindow(QProcess& process)
{
    process.setProgram(BuildPath(u"bin/empty-window"_s));
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void MeasureStart()
{
    // In turns, so that both meet the same load on the machine.
    std::vector<double> app;
    std::vector<double> empty;
    for (int start = 0; start < Starts; ++start) {
        app.push_back(Observed(PrepareAppProcess).MillisecondsToFirstFrame());
        empty.push_back(Observed(PrepareEmptyWindow).MillisecondsToFirstFrame());
    }
    std::printf("start_ratio %.2f\nstart_ms %.0f\n", Median(app) / Median(empty), Median(app));
}

void MeasureHome(const Sandbox& sandbox)
{
    // The first arrival shows the news over the home screen.
    Observed(PrepareAppProcess).WaitUntilAtRest();

    Observed empty(PrepareEmptyWindow);
    empty.WaitUntilAtRest();
    const int friendLists = sandbox.CountReceived(u"FriendList"_s);
    Observed app(PrepareAppProcess);
    app.WaitUntilAtRest();
    if (sandbox.CountReceived(u"FriendList"_s) == friendLists) {
        throw InvalidOperation(u"The app came to rest before the home screen."_s);
    }

    // On standard error, for finding what a cut would save.
    const auto printLargest = [](const char* program, const Observed& observed) {
        const auto mappings = observed.ResidentByMapping();
        for (std::size_t i = 0; i < std::min<std::size_t>(mappings.size(), 12); ++i) {
            std::fprintf(stderr, "%s %6.1f MB  %s\n", program, mappings[i].second,
                         qPrintable(mappings[i].first));
        }
        std::fprintf(stderr, "%s %6.1f MB  resident, %.1f MB at its peak\n", program,
                     observed.ResidentMegabytes(), observed.PeakMegabytes());
    };
    printLargest("app  ", app);
    printLargest("empty", empty);

    const double busyBefore = app.CpuSeconds();
    const int frames = app.FramesWithin(IdleSpan);
    const double busy = app.CpuSeconds() - busyBefore;
    std::printf("memory_ratio %.2f\nmemory_mb %.0f\nidle_cpu_percent %.2f\nidle_frames %d\n",
                app.PeakMegabytes() / empty.PeakMegabytes(), app.PeakMegabytes(),
                100 * busy / IdleSpan.count(), frames);
}

} // namespace
} // namespace kemu::test

int main(int argc, char** argv)
{
    using namespace kemu::test;

    const QGuiApplication application(argc, argv);
    BeginEnvironment();
    const Sandbox sandbox;
    SignInAs(DemoAccount);
    kemu::SettingsStore::Instance().Save();

    // `--home` skips the starts, for measuring a change to the memory alone.
    if (!QCoreApplication::arguments().contains(QStringLiteral("--home"))) {
        MeasureStart();
    }
    MeasureHome(sandbox);
    EndEnvironment(false);
}
