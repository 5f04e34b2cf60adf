/*
 * Turns a list of values into chart entries, reversed so that the first value lies at the right,
 * either at once or as an animated rise from 0. Setting, starting a rise and clearing each stop
 * the rise under way first, then set the maximum, then the entries. A rise is a coroutine that
 * writes a whole new entry list after each frame delay, until every entry has arrived or its stop
 * token fires.
 */
#include "ui/screens/playdata/charts/LineChartModel.h"

#include "platform/FrameClock.h"

#include <algorithm>
#include <ranges>

namespace kemu::ui {
namespace {

/// The first value of the list at the last position.
QList<qreal> ByPosition(const std::vector<float>& values)
{
    // Walks the list from the back: {30, 20, 10} becomes {10, 20, 30}.
    QList<qreal> entries;
    for (const float value : std::views::reverse(values)) {
        entries.append(value);
    }
    return entries;
}

qreal Largest(const std::vector<float>& values)
{
    // The maximum of an empty range is undefined, so an empty list needs its own answer.
    return values.empty() ? 0 : std::ranges::max(values);
}

} // namespace

void LineChartModel::Set(const std::vector<float>& values)
{
    StopRise();
    SetMaximum(Largest(values));
    SetEntries(ByPosition(values));
}

void LineChartModel::Rise(const std::vector<float>& values, std::chrono::milliseconds duration,
                          QEasingCurve easing)
{
    StopRise();
    SetMaximum(Largest(values));
    // One zero per value gives the chart its full number of positions before the first frame of
    // the rise.
    SetEntries(QList<qreal>(static_cast<qsizetype>(values.size()), 0));
    _riseTarget = ByPosition(values);
    // A stop request cannot be taken back, so each rise needs a fresh source. The coroutine before
    // keeps a token of the old one and still ends.
    _rise = std::stop_source();
    Forget(RiseAsync(values, duration, std::move(easing), _rise.get_token()));
}

void LineChartModel::StopRise()
{
    // Does nothing before the first rise, when the source has no stop state. A running coroutine
    // sees the request only after its current delay, so the flag is cleared here and not there.
    _rise.request_stop();
    SetRising(false);
}

void LineChartModel::FinishRise()
{
    // Without this check, a call after `Set` would put back the target of an earlier rise.
    if (Rising()) {
        StopRise();
        SetEntries(_riseTarget);
    }
}

void LineChartModel::Clear()
{
    StopRise();
    SetMaximum(0);
    SetEntries({});
}

// Takes the values by copy, because the caller's list may be gone by the time the coroutine
// resumes.
Task<> LineChartModel::RiseAsync(std::vector<float> values, std::chrono::milliseconds duration,
                                 QEasingCurve easing, std::stop_token token)
{
    const qreal largest = Largest(values);
    // Time per unit of value, so that all rise at the same speed.
    const qreal perUnit = largest > 0 ? static_cast<qreal>(duration.count()) / largest : 0;
    const Duration start = FrameClock::Instance().Now();
    SetRising(true);
    for (bool arrived = false; !arrived;) {
        co_await Delay(FrameClock::FrameInterval);
        // Checked after the wait and before any write, so a stopped rise cannot overwrite newer
        // entries. It leaves the rising flag alone, which a newer rise may have set again.
        if (token.stop_requested()) {
            co_return;
        }
        const auto elapsed = static_cast<qreal>((FrameClock::Instance().Now() - start).count());
        arrived = true;
        QList<qreal> entries(static_cast<qsizetype>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) {
            const qreal target = values[i];
            const qreal length = perUnit * target;
            // With a duration of 1000 and a largest value of 50, a unit takes 20: the value 25
            // needs 500 and is at progress 0.5 after 250. A value of 0 has no length and counts as
            // arrived, which also avoids dividing by zero.
            const qreal progress = length > 0 ? std::min(elapsed / length, 1.0) : 1.0;
            arrived = arrived && progress >= 1;
            // Mirrors the index as `ByPosition` does. An arrived entry takes the target itself, so
            // the curve's end value and rounding leave no trace.
            entries[static_cast<qsizetype>(values.size() - 1 - i)] =
                progress >= 1 ? target : target * easing.valueForProgress(progress);
        }
        SetEntries(std::move(entries));
    }
    SetRising(false);
}

} // namespace kemu::ui
