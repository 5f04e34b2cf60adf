/*
 * Each picker builds wheels of typed values and hands them to Pick, which opens the shared wheel
 * panel with their texts alone and waits for the picked indexes. Pick turns each index back into
 * the value at that place, or into none, and the picker shapes the result for its caller.
 */
#include "ui/components/pickers/Pickers.h"

#include "foundation/NumberExtensions.h"
#include "platform/Checked.h"
#include "platform/DateTime.h"
#include "ui/components/display/GameCodeExtensions.h"
#include "ui/components/display/SegmentExtensions.h"
#include "ui/components/params/WheelPickerParam.h"
#include "ui/navigation/PanelManager.h"

#include <algorithm>

namespace kemu::ui {
namespace {

constexpr int MinYear = 1930;

/// Values, and how to write them.
template <typename Value>
struct Wheel
{
    // Texts keeps this order, so an index picked among the texts is also the index of the value.
    std::vector<Value> Values;
    std::function<QString(const Value&)> TextOf;

    QStringList Texts() const
    {
        QStringList texts;
        std::ranges::transform(Values, std::back_inserter(texts), TextOf);
        return texts;
    }
};

/// The value of each wheel, or none.
template <typename Value>
Task<std::vector<std::optional<Value>>> Pick(std::vector<Wheel<Value>> wheels, QString separator = {})
{
    WheelPickerParam param{.Wheels = {}, .Separator = std::move(separator)};
    std::ranges::transform(wheels, std::back_inserter(param.Wheels), &Wheel<Value>::Texts);
    co_await Panels().OpenAsGlobalAsync(param, WheelPickerParam::ShowAnimationName);
    const auto picks = co_await param.Answer.GetTask();

    std::vector<std::optional<Value>> values;
    for (const auto& wheel : wheels) {
        // Each pass adds one entry, even for a wheel without a pick, so the size of `values` is
        // the number of the current wheel.
        const auto pick = At(picks, static_cast<int>(values.size()));
        values.push_back(pick ? std::optional(At(wheel.Values, *pick)) : std::nullopt);
    }
    co_return values;
}

/// From `first` to `last`, upward or downward.
std::vector<int> Count(int first, int last)
{
    // Both ends are included and the step follows their order: 1 to 3 gives 1, 2, 3, and 3 to 1
    // gives 3, 2, 1. Equal ends give one number.
    std::vector<int> numbers{first};
    while (numbers.back() != last) {
        numbers.push_back(numbers.back() + (first < last ? 1 : -1));
    }
    return numbers;
}

} // namespace

Task<> WheelPicker::Hide()
{
    return Panels().CloseAsync(WheelPickerParam::PanelName, WheelPickerParam::HideAnimationName);
}

Task<std::optional<domain::GameCode>> GameCodePicker::ShowAndPickAsync()
{
    using domain::GameCode;
    Wheel<GameCode> games{{}, GameCodeExtensions::GameName};
    // Walks the enum by number, so the offer and its order follow the numbering from _301 to
    // WildCardCR; a code numbered outside that range is not offered.
    for (const int number : Count(static_cast<int>(GameCode::_301), static_cast<int>(GameCode::WildCardCR))) {
        games.Values.push_back(static_cast<GameCode>(number));
    }
    std::erase(games.Values, GameCode::KickDown);
    co_return (co_await Pick<GameCode>({games})).front();
}

Task<std::optional<domain::Segment>> SegmentPicker::ShowAndPickAsync()
{
    const auto all = domain::Segment::AllSegmentsWithoutSingleOut();
    const Wheel<domain::Segment> segments{{all.begin(), all.end()},
                                          SegmentExtensions::SegmentNameWithoutConsiderInnerOrOuter};
    co_return (co_await Pick<domain::Segment>({segments})).front();
}

Task<TimeRangePicker::HourRange> TimeRangePicker::ShowAndSelectAsync()
{
    const Wheel<int> hours{Count(0, 23), IntExtensions::ToTimeString};
    const auto picked = co_await Pick<int>({hours, hours}, u"→"_s);
    // The hours are not sorted: 22 and 3 stay From 22, To 3. With the second wheel on "--", 22
    // gives From 22, To -1.
    co_return HourRange{picked.front().value_or(NoneItem), picked.back().value_or(NoneItem)};
}

Task<std::optional<YearAndMonthPicker::YearAndMonth>> YearAndMonthPicker::ShowAndSelectAsync()
{
    // Counts down, so the current year comes right after "--".
    const Wheel<int> years{Count(DateTime::Now().Year(), MinYear),
                           [](int year) { return QString::number(year); }};
    const Wheel<int> months{Count(1, 12), IntExtensions::ToLocalizedMonthName};
    const auto picked = co_await Pick<int>({years, months});
    const auto year = picked.front();
    const auto month = picked.back();
    if (!year || !month) {
        co_return std::nullopt;
    }
    co_return YearAndMonth{*year, *month};
}

} // namespace kemu::ui
