#pragma once

#include "graphql/IGraphQLResponse.h"
#include "graphql/types/AppVersion.h"

namespace kemu::test {

/// The answer of the version check, which needs no account.
struct VersionResponse : graphql::IGraphQLResponse
{
    graphql::Ref<graphql::GraphQLTypes::AppVersion> Version;

    static std::span<const graphql::Field> Fields()
    {
        static constexpr graphql::Field rows[] = {
            graphql::Field::Of<&VersionResponse::Version>("kemu_player_app_version")};
        return rows;
    }
};

} // namespace kemu::test
