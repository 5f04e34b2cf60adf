#pragma once

#include "foundation/Ranges.h"

#include <algorithm>
#include <vector>

/// The random values that mock requests are made of.
namespace kemu::requests::Draws {

/// Both bounds included.
inline float Real(float min, float max)
{
    return FloatRange(min, max).PickRandom();
}

inline float Percent()
{
    return Real(0, 100);
}

/// Below `max`, unless the bounds are equal.
inline int Integer(int min, int max)
{
    return IntRange(min, max).PickRandom();
}

template <typename Element, typename Bound>
std::vector<Element> List(int count, Range<Bound> range)
{
    std::vector<Element> values(static_cast<std::size_t>(count));
    std::ranges::generate(values, [range] { return range.PickRandom(); });
    return values;
}

/// Deals out shares that together never exceed a cap.
class Split
{
public:
    explicit Split(float cap) : _cap(cap) {}

    float Next()
    {
        const float share = Real(_total, _cap) - _total;
        _total = std::min(_total + share, _cap);
        return share;
    }

    float Rest() const { return _cap - _total; }

private:
    float _cap;
    float _total = 0;
};

} // namespace kemu::requests::Draws
