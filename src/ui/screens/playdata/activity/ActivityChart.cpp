/*
 * Turns a day's values into bars on both sides of a borderline and keeps the values for the
 * pop-up. Bind01 and BindCR choose the borderline and colour for the player's scale, and Bind does
 * the rest. Bars and stored values share one index, which ItemClick relies on, so they are cleared
 * and replaced together.
 */
#include "ui/screens/playdata/activity/ActivityChart.h"

#include "platform/Checked.h"
#include "platform/DateTime.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace kemu::ui {

void ActivityChart::Bind01(std::vector<double> values, double pprBorderline, double ppdBorderline,
                           domain::StatsType scale)
{
    Bind(std::move(values), scale == domain::StatsType::Use100 ? ppdBorderline : pprBorderline,
         Palette::Entry::ZeroOneColor);
}

void ActivityChart::BindCR(std::vector<double> values, double mpr80Borderline, double mpr100Borderline,
                           domain::StatsType scale)
{
    Bind(std::move(values), scale == domain::StatsType::Use100 ? mpr100Borderline : mpr80Borderline,
         Palette::Entry::CRColor);
}

void ActivityChart::ClearAllBar()
{
    _bars->Reset();
    _resultList.clear();
    HidePop();
}

void ActivityChart::Clear()
{
    ClearAllBar();
    SetDayTime({});
    SetAverage({});
}

float ActivityChart::BarHeight(double v, double b, double e, float maxHeight)
{
    // In hundredths, each step in single precision.
    const auto span = static_cast<float>(std::abs(e - b) / 0.01);
    const auto distance = static_cast<float>(std::abs(v - b) / 0.01);
    // The span is zero when the farthest value lies on the borderline itself; this avoids dividing
    // by it.
    if (!(span > 0)) {
        return MinimumHeight;
    }
    return std::max(maxHeight / span * distance, MinimumHeight);
}

void ActivityChart::ItemClick(int index)
{
    SetShownValue(FormatFixed(At(_resultList, index), 2));
    SetShownBar(index);
}

void ActivityChart::ScrolledTo(QPointF position)
{
    if (!_reference) {
        _reference = position;
    } else if (QLineF(*_reference, position).length() > ScrollDistance) {
        // Shorter moves leave the reference alone, so slow scrolling adds up: in steps of 4 along
        // one axis, the third step hides the pop-up.
        HidePop();
        _reference->setX(position.x());
    }
}

void ActivityChart::Bind(std::vector<double> values, double borderline, Palette::Entry color)
{
    ClearAllBar();
    const DateTime today = DateTime::Now();
    SetDayTime(u"%1.%2.%3"_s.arg(today.Year()).arg(today.Month()).arg(today.Day()));
    SetAverage(FormatFixed(borderline, 2));

    // The minimum and maximum of an empty range are undefined, so a day without games takes zeros,
    // which the loop then never uses.
    const auto [low, high] =
        values.empty() ? std::pair(0.0, 0.0) : std::pair(std::ranges::min(values), std::ranges::max(values));
    const int count = static_cast<int>(values.size());
    std::vector<ChartBarRow> bars;
    for (int i = 0; i < count; ++i) {
        const double value = values[static_cast<std::size_t>(i)];
        // A value equal to the borderline counts as up. Each side is scaled by its own extreme, so
        // one very low game does not flatten the bars above.
        const bool isUp = !(value < borderline);
        bars.push_back(
            {.Id = i + 1,
             .Label = QString::number(count - i),
             .Height = BarHeight(value, borderline, isUp ? high : low),
             .IsUp = isUp,
             .Color = isUp ? Palette::Color(color) : Palette::Color(Palette::Entry::ComparisonLoseColor)});
    }
    // Moved only now, since the loop above still reads the values.
    _resultList = std::move(values);
    _bars->Reset(std::move(bars));
}

} // namespace kemu::ui
