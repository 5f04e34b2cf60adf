#pragma once

#include <optional>
#include <vector>

namespace kemu::requests {

/// The server sends rates as fractions of 1; the domain holds percentages.
constexpr double Percent(double fraction)
{
    return fraction * 100;
}

constexpr std::optional<double> Percent(std::optional<double> fraction)
{
    return fraction ? std::optional(Percent(*fraction)) : std::nullopt;
}

inline std::vector<double> Percents(std::vector<double> fractions)
{
    for (double& value : fractions)
        value = Percent(value);
    return fractions;
}

} // namespace kemu::requests
