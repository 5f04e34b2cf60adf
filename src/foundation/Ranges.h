#pragma once

#include <concepts>

namespace kemu {

/// The numbers from `Min` to `Max`, both included. The bounds are taken as given, in whatever order.
template <typename T>
    requires std::same_as<T, int> || std::same_as<T, float>
struct Range
{
    constexpr Range() = default;
    constexpr Range(T min, T max) : Min(min), Max(max) {}
    constexpr explicit Range(T minAndMax) : Range(minAndMax, minAndMax) {}

    constexpr bool IsInRange(T value) const { return Min <= value && value <= Max; }

    /// A uniform draw. A float may be `Max`; an integer stays below it, unless both bounds are equal.
    T PickRandom() const;

    bool operator==(const Range&) const = default;

    T Min{};
    T Max{};
};

using FloatRange = Range<float>;
using IntRange = Range<int>;

} // namespace kemu
