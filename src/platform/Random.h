#pragma once

#include <memory>

namespace kemu {

class IRandomSource
{
public:
    virtual ~IRandomSource() = default;

    /// Uniform in [0, 1], both ends included.
    virtual double NextUnit() = 0;

    static std::shared_ptr<IRandomSource> CreateDefault();
};

/// Draws from `Service<IRandomSource>`. Not for secrets.
namespace Random {

/// Between the two bounds, both included, in whichever order they are given.
float Range(float min, float max);

/// From `min` up to, but without, `max`; `min` when the two are equal.
int Range(int min, int max);

/// Makes the draws from now on repeatable.
void Seed(unsigned seed);

} // namespace Random

} // namespace kemu
