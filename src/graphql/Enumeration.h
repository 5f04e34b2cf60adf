#pragma once

#include <QString>

#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>

namespace kemu::graphql {

struct EnumMember
{
    std::string_view Name;
    int Number = 0;
};

/// A generated enumeration. Its values travel as names; their numbers never leave the app.
template <typename T>
concept Enumeration = std::is_enum_v<T> && requires(T value) {
    { MembersOf(value) } -> std::same_as<std::span<const EnumMember>>;
};

namespace detail {

QString NameOfNumber(std::span<const EnumMember> members, int number);

} // namespace detail

/// The name of a value on the wire. Throws ArgumentOutOfRange for a number that is no member.
template <Enumeration T>
QString NameOf(T value)
{
    return detail::NameOfNumber(MembersOf(value), static_cast<int>(value));
}

} // namespace kemu::graphql
