#pragma once

#include "domain/rank/Stats.h"

#include <algorithm>
#include <vector>

namespace kemu::ui {

inline bool Uses100(domain::StatsType scale)
{
    return scale == domain::StatsType::Use100;
}

/// Slots without a game hold 0, so neither zeros nor an empty list have games to show.
inline bool HasNoGames(const std::vector<float>& values)
{
    return std::ranges::all_of(values, [](float value) { return value == 0; });
}

} // namespace kemu::ui
