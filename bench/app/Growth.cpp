// How much the resident memory grows over many round trips from the home screen, once every screen has been
// seen. The software renderer keeps the process small, so that no graphics driver's memory hides a leak.

#include "Tour.h"
#include "platform/Files.h"
#include "storage/preferences/InMemoryNewsRepository.h"
#include "support/app/AppDriver.h"

#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>
#include <limits>

namespace kemu::test {
namespace {

constexpr int WarmUpTours = 3;
// Counts single trips, whereas the warm-up counts whole tours of them.
constexpr int MeasuredTrips = 200;

double ResidentMegabytes()
{
    // The kernel gives VmRSS in kB, so 204800 becomes 200 MB.
    const QString status = QString::fromLatin1(Files::Read(u"/proc/self/status"_s));
    return QRegularExpression(uR"(VmRSS:\s*(\d+))"_s).match(status).captured(1).toDouble() / 1024;
}

void Follow(AppDriver& app, const Walk& walk)
{
    for (const Step& step : walk) {
        // A call takes precedence over text, and text over a plain tap.
        if (step.Call) {
            app.Settle();
            step.Call();
        } else if (step.Text.isEmpty()) {
            app.Tap(step.Control);
        } else {
            app.Type(step.Control, step.Text);
        }
        if (step.Opens != nullptr && !app.IsShown(step.Opens)) {
            app.WaitFor(step.Opens);
        }
    }
}

void Measure()
{
    // Has to precede the start, or the news would open over the home screen untapped.
    storage::InMemoryNewsRepository::RememberIfNew({std::numeric_limits<int>::max()});
    AppDriver app;
    app.Start();
    app.WaitFor("PanelFirstBootLanguageSelect");
    Follow(app, FirstStart());

    const std::vector<Walk> trips = RoundTrips();
    const auto travel = [&](std::size_t count) {
        // Wraps around the list, from its first trip at each call: with 30 trips, a count of 200
        // makes six rounds and 20 trips more.
        for (std::size_t trip = 0; trip < count; ++trip) {
            Follow(app, trips[trip % trips.size()]);
        }
        return ResidentMegabytes();
    };
    // Read only after the warm-up, so that what the screens load once and keep is not taken for
    // growth.
    const double before = travel(WarmUpTours * trips.size());
    const double after = travel(MeasuredTrips);
    // From 200 MB to 210 MB prints 5.00 and 10.0.
    std::printf("growth_percent %.2f\ngrowth_mb %.1f\n", 100 * (after - before) / before, after - before);
}

} // namespace
} // namespace kemu::test

int main(int argc, char** argv)
{
    // Qt heeds this only before the first window is made.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication application(argc, argv);
    kemu::test::BeginEnvironment();
    const kemu::test::Sandbox sandbox;
    kemu::test::Measure();
    kemu::test::EndEnvironment(false);
}
