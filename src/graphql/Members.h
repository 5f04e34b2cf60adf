#pragma once

#include "platform/DateTime.h"
#include "platform/Json.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kemu::graphql {

/// A member that holds a record, or none. Records refer to one another in cycles, so they are not
/// held by value.
template <typename T>
using Ref = std::shared_ptr<T>;

/// A member that holds a list, or none; an absent list is not an empty one.
template <typename T>
using List = std::optional<std::vector<T>>;

namespace detail {

template <typename T, template <typename...> class Template>
inline constexpr bool IsInstanceOf = false;
template <template <typename...> class Template, typename... Arguments>
inline constexpr bool IsInstanceOf<Template<Arguments...>, Template> = true;

template <typename MemberPointer>
struct MemberOwner;
template <typename Value, typename Record>
struct MemberOwner<Value Record::*>
{
    using Type = Record;
};

template <auto Member>
using OwnerOf = typename MemberOwner<decltype(Member)>::Type;

} // namespace detail

} // namespace kemu::graphql
