/*
 * Turns two optional numbers into one finished comparison row: texts with a unit, bar ratios and
 * winner flags. The texts show a missing value as 0, while the ratios and the flags still treat it
 * as missing.
 */
#include "ui/screens/records/comparison/ComparisonRows.h"

#include "foundation/localization/LocalizeKey.h"
#include "foundation/localization/LocalizedString.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace kemu::ui {
namespace {

QString UnitOf(ComparisonValueType type)
{
    switch (type) {
    case ComparisonValueType::Times:
        // The word needs a space before it, the percent sign does not.
        return u" "_s + LocalizedString::Get(Table::Label, LocalizeKey::Label::Times);
    case ComparisonValueType::Percentage:
        return u"%"_s;
    case ComparisonValueType::Number:
        break;
    }
    return {};
}

double RatioOf(std::optional<double> value, std::optional<double> maxValue)
{
    // The test for a maximum of 0 or less also keeps the division valid.
    if (!value || !maxValue || *maxValue <= 0) {
        return 0;
    }
    return std::max(*value / *maxValue, 0.0);
}

} // namespace

ComparisonRow ComparisonRow::SetValue(QString title, std::optional<double> maxValue,
                                      std::optional<double> leftValue, std::optional<double> rightValue,
                                      ComparisonValueType type, int decimalPlaces)
{
    // Any argument other than 2 gives one decimal.
    const int decimals = decimalPlaces == 2 ? 2 : 1;
    const QString unit = UnitOf(type);
    const auto text = [&](std::optional<double> value) {
        return FormatFixed(value.value_or(0), decimals) + unit;
    };

    ComparisonRow row{
        .Title = std::move(title), .LeftValue = text(leftValue), .RightValue = text(rightValue)};
    // With equal values, or with one missing, both flags keep their default of true, so neither
    // side is marked as the loser.
    if (leftValue && rightValue && *leftValue != *rightValue) {
        row.IsLeftWinColor = *leftValue > *rightValue;
        row.IsRightWinColor = !row.IsLeftWinColor;
    }
    row.LeftRatio = RatioOf(leftValue, maxValue);
    row.RightRatio = RatioOf(rightValue, maxValue);
    return row;
}

} // namespace kemu::ui
