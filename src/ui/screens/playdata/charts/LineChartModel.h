#pragma once

#include "platform/Task.h"
#include "ui/navigation/viewmodel/ViewModel.h"

#include <QEasingCurve>
#include <QList>

#include <chrono>
#include <stop_token>
#include <vector>

namespace kemu::ui {

/// The entries of a line chart, one value per position from 1 at the left. A list is laid out from the right:
/// its first value takes the last position. `LineChart` draws it.
class LineChartModel : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    /// By position: the first entry is position 1.
    KEMU_PROPERTY(QList<qreal>, entries, Entries)
    /// The largest value of the list, which the axis is scaled to from the start of a rise.
    KEMU_PROPERTY(qreal, maximum, Maximum)
    KEMU_PROPERTY(bool, rising, Rising)

public:
    /// At once. Stops a rise under way.
    void Set(const std::vector<float>& values);

    /// Every entry rises from 0 at the same speed, so that the largest arrives after `duration`; a value
    /// of 0 stays. Stops a rise under way.
    void Rise(const std::vector<float>& values, std::chrono::milliseconds duration,
              QEasingCurve easing = QEasingCurve::OutExpo);

    /// Leaves the entries where they are.
    void StopRise();
    /// Stops a rise under way with every entry at its value, where it would have arrived.
    void FinishRise();

    void Clear();

private:
    Task<> RiseAsync(std::vector<float> values, std::chrono::milliseconds duration, QEasingCurve easing,
                     std::stop_token token);

    std::stop_source _rise{std::nostopstate};
    /// Where the entries of the latest rise arrive.
    QList<qreal> _riseTarget;
};

} // namespace kemu::ui
