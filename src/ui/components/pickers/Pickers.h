#pragma once

#include "domain/game/GameCode.h"
#include "domain/game/Segment.h"
#include "platform/Task.h"

#include <optional>

// Each picker is a sheet of wheels that open on "--", which stands for no value. The sheet has no cancel, but
// if it is hidden or shown anew before the player has picked, the task ends with `OperationCanceled`.

namespace kemu::ui {

namespace WheelPicker {

/// Slides away whichever picker is shown.
Task<> Hide();

} // namespace WheelPicker

namespace GameCodePicker {

/// Offers every game that a profile can store.
Task<std::optional<domain::GameCode>> ShowAndPickAsync();

} // namespace GameCodePicker

namespace SegmentPicker {

/// Offers the inner singles for all singles.
Task<std::optional<domain::Segment>> ShowAndPickAsync();

} // namespace SegmentPicker

namespace TimeRangePicker {

/// The hour of a wheel that stood on "--".
inline constexpr int NoneItem = -1;

/// Hours from 0 to 23, in whichever order they were picked.
struct HourRange
{
    int From = NoneItem;
    int To = NoneItem;

    bool operator==(const HourRange&) const = default;
};

Task<HourRange> ShowAndSelectAsync();

} // namespace TimeRangePicker

namespace YearAndMonthPicker {

struct YearAndMonth
{
    int Year = 0;
    int Month = 0;

    bool operator==(const YearAndMonth&) const = default;
};

/// None unless both were picked.
Task<std::optional<YearAndMonth>> ShowAndSelectAsync();

} // namespace YearAndMonthPicker

} // namespace kemu::ui
