#pragma once

#include <QString>
#include <QVector2D>

#include <optional>
#include <utility>

namespace kemu::FloatExtensions {

/// One decimal and a percent sign. Exactly 100 reads "100%", and what rounds to zero or is absent "0%".
QString ToPercentageFormat(double value);
QString ToPercentageFormat(float value);
QString ToPercentageFormat(std::optional<double> value);

} // namespace kemu::FloatExtensions

namespace kemu::IntExtensions {

/// The month's full name in the selected language. Throws `ArgumentOutOfRange` outside 1 to 12.
QString ToLocalizedMonthName(int month);

/// An hour as "07:00".
QString ToTimeString(int value);

} // namespace kemu::IntExtensions

namespace kemu::Vector2Extensions {

constexpr std::pair<float, float> ToTuple(QVector2D vector2)
{
    return {vector2.x(), vector2.y()};
}

} // namespace kemu::Vector2Extensions
