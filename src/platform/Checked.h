#pragma once

#include "platform/Exception.h"

#include <cmath>
#include <concepts>
#include <iterator>
#include <limits>
#include <source_location>
#include <type_traits>
#include <utility>

namespace kemu {

namespace detail {
[[noreturn]] void ThrowMissingValue(std::source_location where);
[[noreturn]] void ThrowOutOfRange(qint64 index, qint64 size);
} // namespace detail

/// What an optional or a pointer holds; `MissingValue` when it holds nothing. The result is a
/// reference into the holder, which has to outlive it.
template <typename Holder>
decltype(auto) Require(Holder&& holder, std::source_location where = std::source_location::current())
{
    if (!holder)
        detail::ThrowMissingValue(where);
    return *std::forward<Holder>(holder);
}

/// The element at `index`; `ArgumentOutOfRange` when there is none.
template <typename List, std::integral Index>
decltype(auto) At(List&& list, Index index)
{
    if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, std::size(list)))
        detail::ThrowOutOfRange(static_cast<qint64>(index), static_cast<qint64>(std::size(list)));
    return list[static_cast<decltype(std::size(list))>(index)];
}

/// The nearest `To`: fractions are cut off, values beyond its range stop at its ends, NaN is 0.
template <std::integral To, typename From>
    requires std::is_arithmetic_v<From>
To SaturateCast(From value)
{
    using Limits = std::numeric_limits<To>;
    if constexpr (std::floating_point<From>) {
        if (std::isnan(value))
            return 0;
        if (value <= static_cast<From>(Limits::min()))
            return Limits::min();
        if (value >= static_cast<From>(Limits::max()))
            return Limits::max();
    } else if (!std::in_range<To>(value)) {
        return std::cmp_less(value, 0) ? Limits::min() : Limits::max();
    }
    return static_cast<To>(value);
}

} // namespace kemu
