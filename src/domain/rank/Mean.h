#pragma once

#include <numeric>
#include <span>

namespace kemu::domain {

/// The arithmetic mean, summed in double precision; 0 for no figures.
inline float Mean(std::span<const float> figures)
{
    if (figures.empty())
        return 0;
    const double sum = std::accumulate(figures.begin(), figures.end(), 0.0);
    return static_cast<float>(sum / static_cast<double>(figures.size()));
}

} // namespace kemu::domain
