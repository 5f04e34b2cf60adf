#pragma once

#include "graphql/Read.h"

#include <concepts>

namespace kemu::graphql {

/// Marks a record into which the "data" of an answer is read.
struct IGraphQLResponse
{};

template <typename T>
concept GraphQLResponse = std::derived_from<T, IGraphQLResponse> && requires {
    { T::Fields() } -> std::convertible_to<std::span<const Field>>;
};

} // namespace kemu::graphql
