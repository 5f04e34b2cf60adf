#pragma once

#include <QString>

namespace kemu {

/// Rounds the binary value to `decimals` places, halves away from zero.
double RoundHalfAway(double value, int decimals = 0);

/// The value with exactly `decimals` places. What is rounded, halves away from zero, is the decimal
/// number that the value stands for (15 digits of a double, 7 of a float): 2.675 gives "2.68", where
/// `printf` gives "2.67". There is no negative zero.
QString FormatFixed(double value, int decimals);
QString FormatFixed(float value, int decimals);

/// As `FormatFixed`, without trailing zeros.
QString FormatTrimmed(double value, int maxDecimals);

/// The shortest text that reads back as the same value of its own precision: 2.5f gives "2.5", 2.4567f
/// "2.4567", 850.0 "850". Never in exponent form.
QString FormatShortest(double value);
QString FormatShortest(float value);

} // namespace kemu
