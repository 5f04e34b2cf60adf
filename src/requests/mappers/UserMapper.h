#pragma once

#include "domain/account/User.h"
#include "graphql/types/Platform.h"
#include "graphql/types/User.h"
#include "graphql/types/UserSession.h"
#include "graphql/types/UserWithSession.h"
#include "platform/Device.h"

namespace kemu::requests {

namespace GraphQLTypeMapper {

/// Also writes the account's language and country into `session`. Without countries, the players
/// have neither a country nor a status.
domain::UserPtr ToDomainModel(const graphql::GraphQLTypes::User& user, const domain::UserSessionPtr& session,
                              const std::optional<std::vector<domain::Country>>& countries = {});

/// As above, with the tokens.
domain::UserPtr ToDomainModel(const graphql::GraphQLTypes::UserWithSession& signedIn,
                              const domain::UserSessionPtr& session,
                              const std::vector<domain::Country>& countries);

/// The access token is the session's ID token: that is the bearer which the service accepts.
domain::AuthTokenPair ToDomainModel(const graphql::GraphQLTypes::UserSession& session);

} // namespace GraphQLTypeMapper

namespace PlatformExtension {
/// The service knows two platforms; everything that is not Android counts as iOS.
graphql::GraphQLTypes::Platform ToGraphQLType(RuntimePlatform platform);
} // namespace PlatformExtension

} // namespace kemu::requests
