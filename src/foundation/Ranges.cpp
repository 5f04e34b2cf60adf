/*
 * Draws from a range through `Random::Range`, instantiated here for the two permitted number
 * types.
 */
#include "foundation/Ranges.h"

#include "platform/Random.h"

namespace kemu {

template <typename T>
    requires std::same_as<T, int> || std::same_as<T, float>
T Range<T>::PickRandom() const
{
    return Random::Range(Min, Max);
}

template struct Range<float>;
template struct Range<int>;

} // namespace kemu
