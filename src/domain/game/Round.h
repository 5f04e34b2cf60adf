/*
 * Fixes the number of darts in a round.
 */
#pragma once

#include <cstddef>

namespace kemu::domain {

inline constexpr std::size_t DartsPerRound = 3;

} // namespace kemu::domain
