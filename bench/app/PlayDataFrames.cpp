// The main thread's time for a frame while the play data draws what moves: both latest-30 charts rising
// together, and a calendar flung through twelve months with marked days and then pulled at the top for the
// year before. As the software renderer runs on this thread, a frame includes the drawing.

#include "FrameTimes.h"
#include "platform/FrameClock.h"
#include "support/platform/Environment.h"
#include "support/ui/QmlWindow.h"
#include "ui/screens/playdata/calendar/CalendarScrollerController.h"
#include "ui/screens/playdata/charts/LineChartModel.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

namespace kemu {
namespace {

using test::MainThreadTime;
using test::Milliseconds;
using test::Percentile99;

constexpr int Rises = 12;
// Left out at the start of each rise and each fling: the frame counters begin at -10, and only
// frames from 0 on are recorded.
constexpr int WarmUpFrames = 10;
// Each fling ends by adding one earlier year. The calendar starts at 2011, so six flings reach
// back to 2005 and stay above FirstYear.
constexpr int Flings = 6;
/// The calendar's months lie in a year long past, so that none asks for today.
constexpr int FirstYear = 2001;

constexpr auto Charts = R"(
    import Kemu.Kit
    import Kemu.Screens.PlayData
    Column {
        required property LineChartModel zeroOne
        required property LineChartModel cricket
        spacing: 16
        Repeater {
            model: [zeroOne, cricket]
            LineChart {
                required property LineChartModel modelData
                width: parent.width
                height: 240
                entries: modelData.entries
                maximum: modelData.maximum
                lineColor: Theme.palette.ZeroOneColor
                gridColor: Theme.line
                labelColor: Theme.textSecondary
                font: Theme.typeface.Font(Theme.sizeSmall, Font.Normal)
            }
        }
    })";

constexpr auto Months = R"(
    import Kemu.Components
    import Kemu.Screens.PlayData
    RecyclingList {
        id: list
        required property CalendarScrollerController controller
        model: controller.rows
        delegate: Calendar {
            controller: list.controller
            reference: list
        }
        Connections {
            function onMoveTo(index) { list.positionViewAtIndex(index, ListView.Beginning) }
            target: list.controller
        }
    })";

/// Runs `change`, then waits until the window has drawn it.
template <typename Change>
Milliseconds Frame(test::QmlWindow& window, Change change)
{
    // Declared before the receiver, so that the receiver is destroyed first and ends the
    // connection while this flag, which the lambda holds by reference, still exists.
    bool isDrawn = false;
    const QObject receiver;
    QObject::connect(&window.Window(), &QQuickWindow::frameSwapped, &receiver,
                     [&isDrawn] { isDrawn = true; });
    const Milliseconds start = MainThreadTime();
    change();
    // Asks for a frame even if the change left the scene as it was. Without one, no swap might
    // come and the loop below would go on waiting.
    window.Window().update();
    while (!isDrawn) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return MainThreadTime() - start;
}

// Thirty random figures around the mean, with an eighth of it as the deviation: 11.25 for a mean
// of 90. Draws below zero become 0. The mean must be above zero, as the distribution needs a
// positive deviation. The generator comes by reference, so that successive calls continue one
// sequence.
std::vector<float> Games(std::mt19937& random, float mean)
{
    std::normal_distribution<float> figure(mean, mean / 8);
    std::vector<float> games(30);
    std::ranges::generate(games, [&] { return std::max(figure(random), 0.0F); });
    return games;
}

double MeasureCharts()
{
    // Both models are declared before the window, so that they outlive the QML, which is given
    // plain pointers to them.
    const auto zeroOne = ui::MakeViewModel<ui::LineChartModel>();
    const auto cricket = ui::MakeViewModel<ui::LineChartModel>();
    test::QmlWindow window(Charts, {{u"zeroOne"_s, QVariant::fromValue<QObject*>(zeroOne.get())},
                                    {u"cricket"_s, QVariant::fromValue<QObject*>(cricket.get())}});
    std::mt19937 random(7);
    std::vector<Milliseconds> frames;
    for (int rise = 0; rise < Rises; ++rise) {
        zeroOne->Rise(Games(random, 90), 1s);
        cricket->Rise(Games(random, 3), 1s);
        // The models decide when a rise is over: the loop runs until neither is rising, and each
        // pass advances the clock by one interval. A rise of 60 frames would thus add 50 times to
        // the list.
        for (int frame = -WarmUpFrames; zeroOne->Rising() || cricket->Rising(); ++frame) {
            const Milliseconds time =
                Frame(window, [] { FrameClock::Instance().Advance(FrameClock::FrameInterval); });
            if (frame >= 0) {
                frames.push_back(time);
            }
        }
    }
    return Percentile99(frames);
}

ui::CalendarListItemData PlayedMonth(std::mt19937& random, int year, int month)
{
    domain::MonthlyActivity activity(year, month);
    std::bernoulli_distribution plays(0.6);
    for (int day = 1; day <= activity.DayCount(); ++day) {
        if (plays(random)) {
            activity.ReplaceDailyActivity({.Date = DateTime(year, month, day),
                                           .PreviousDayStatsOf80 = 90,
                                           .PreviousDayStatsOf100 = 30,
                                           .DayStatsOf80 = Games(random, 90),
                                           .DayStatsOf100 = Games(random, 30)},
                                          day);
        }
    }
    return {.MonthlyActivity = std::move(activity), .State = ui::LoadState::Ready};
}

double MeasureCalendar()
{
    std::mt19937 random(11);
    const auto list = ui::MakeViewModel<ui::CalendarScrollerController>();
    int year = FirstYear + 10;
    std::vector<ui::CalendarListItemData> rows;
    for (int month = 1; month <= 16; ++month) {
        // The rows run from January 2011 to April 2012: for month 13, 12 / 12 adds one year and 12
        // % 12 + 1 gives January.
        rows.push_back(PlayedMonth(random, year + (month - 1) / 12, (month - 1) % 12 + 1));
    }
    list->ReplaceData(std::move(rows));
    // The year that a pull adds, made before its frame: in the app it arrives by a request, not in the frame.
    std::vector<ui::CalendarListItemData> yearBefore;
    list->OnNextPageLoaded = [&] {
        // The exchange leaves yearBefore empty, so that another call before the next refill cannot
        // insert the moved-from months.
        for (ui::CalendarListItemData& month : std::exchange(yearBefore, {})) {
            list->InsertToFirst(std::move(month));
        }
        list->Reload(12);
    };
    test::QmlWindow window(Months, {{u"controller"_s, QVariant::fromValue<QObject*>(list.get())}});
    list->Reload(12);
    QQuickItem& view = window.Root();
    // Index 12 is January 2012, which leaves the twelve months of 2011 above it for the first
    // fling.
    QMetaObject::invokeMethod(&view, "positionViewAtIndex", Q_ARG(int, 12), Q_ARG(int, 1));
    window.Settle();

    std::vector<Milliseconds> frames;
    const qreal perFrame = 48;
    for (int fling = 0; fling < Flings; ++fling) {
        // Up through the year to the top, then the pull that adds the year before.
        for (int frame = -WarmUpFrames;
             view.property("contentY").toReal() > view.property("originY").toReal(); ++frame) {
            const Milliseconds time = Frame(window, [&] {
                // Read anew for each frame, because a ListView may move its origin as it creates
                // rows above the view.
                const qreal top = view.property("originY").toReal();
                // The last step is cut short at the top: from 20 above an origin of 0, 20 - 48
                // gives -28, which becomes 0 and ends the loop.
                view.setProperty("contentY", std::max(top, view.property("contentY").toReal() - perFrame));
            });
            if (frame >= 0) {
                frames.push_back(time);
            }
        }
        --year;
        // December comes first because each month is inserted at the front of the list; January
        // goes in last and so ends up on top.
        for (int month = 12; month >= 1; --month) {
            yearBefore.push_back(PlayedMonth(random, year, month));
        }
        // Recorded without a warm-up, as the pull takes a single frame in each fling.
        frames.push_back(Frame(window, [&] {
            list->Dragged(ui::CalendarScrollerController::PullToLoadNextThreshold);
            list->DragEnded();
        }));
        window.Settle();
    }
    return Percentile99(frames);
}

} // namespace
} // namespace kemu

int main(int argc, char** argv)
{
    // Qt needs the graphics API chosen before the first QQuickWindow is constructed.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication application(argc, argv);
    kemu::test::BeginEnvironment();
    const double charts = kemu::MeasureCharts();
    const double calendar = kemu::MeasureCalendar();
    std::printf("chart_frame_p99_ms %.2f\ncalendar_frame_p99_ms %.2f\n", charts, calendar);
    kemu::test::EndEnvironment(false);
}
