#pragma once

#include <optional>
#include <vector>

namespace kemu::requests {

// A figure that the server sends is finite, but scaled or narrowed it may no longer be: a rate of 1e308 is
// infinite as a percentage, and a single-precision figure ends near 3.4e38. Such an answer is malformed and
// fails its request, so that no screen shows an infinite figure, or ranks one level with all others.

/// The server sends rates as fractions of 1; the domain holds percentages.
double Percent(double fraction);
std::optional<double> Percent(std::optional<double> fraction);
std::vector<double> Percents(std::vector<double> fractions);

/// The figure in single precision.
float Single(double value);

/// The figure, after the app has scaled it.
double Finite(double value);
float Finite(float value);

} // namespace kemu::requests
