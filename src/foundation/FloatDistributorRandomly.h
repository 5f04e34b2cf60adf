#pragma once

#include <vector>

namespace kemu::FloatDistributorRandomly {

/// Splits `maxSeed - minSeed` into `count` random shares, none negative. They add up to the whole unless a
/// draw overshoots what is left. Throws `ArgumentOutOfRange` for a count below 1.
std::vector<float> Distribute(float minSeed, float maxSeed, int count);

} // namespace kemu::FloatDistributorRandomly
