/*
 * Builds the domain account from a schema user or from a whole sign-in answer, which adds the
 * token pair to the same user mapping. The session is input and output at once: language and
 * country are written into it before the user is built around it. Players are left to the
 * overloads of `PlayerMapper.h`.
 */
#include "requests/mappers/UserMapper.h"

#include "graphql/types/CognitoIdToken.h"
#include "graphql/types/CognitoIdTokenPayload.h"
#include "graphql/types/CognitoRefreshToken.h"
#include "graphql/types/Language.h"
#include "platform/Checked.h"
#include "requests/mappers/PlayerMapper.h"

namespace kemu::requests {

namespace schema = graphql::GraphQLTypes;

domain::UserPtr GraphQLTypeMapper::ToDomainModel(const schema::User& user,
                                                 const domain::UserSessionPtr& session,
                                                 const std::optional<std::vector<domain::Country>>& countries)
{
    if (user.language)
        Require(session).SetNewLanguage(
            domain::LocalizeLocale::FromLanguageName(user.language->name.value_or(QString())));
    if (user.country_code)
        Require(session).SetNewCountry({*user.country_code});

    auto mapped = std::make_shared<domain::User>(session, user.id, user.coin_balance.value_or(0));
    mapped->WithMain155Player(user.active_player_155.value_or(domain::User::NoMainPlayer))
        .WithMain132Player(user.active_player_132.value_or(domain::User::NoMainPlayer));
    // An absent list leaves the new user's players as they are, while an empty list replaces them
    // with none.
    if (user.player) {
        std::vector<domain::PlayerPtr> players;
        for (const auto& player : *user.player)
            players.push_back(countries ? ToDomainModel(Require(player), *countries)
                                        : ToDomainModel(Require(player)));
        mapped->ReplacePlayers(std::move(players));
    }
    return mapped;
}

domain::UserPtr GraphQLTypeMapper::ToDomainModel(const schema::UserWithSession& signedIn,
                                                 const domain::UserSessionPtr& session,
                                                 const std::vector<domain::Country>& countries)
{
    domain::UserPtr user = ToDomainModel(Require(signedIn.user), session, countries);
    auto [access, refresh] = ToDomainModel(Require(signedIn.session));
    user->WithAuth(std::move(access), std::move(refresh));
    return user;
}

domain::AuthTokenPair GraphQLTypeMapper::ToDomainModel(const schema::UserSession& session)
{
    const schema::CognitoIdToken& idToken = Require(session.idToken);
    domain::AuthToken access{.Token = Require(idToken.jwtToken)};
    // `exp` counts seconds and is widened to 64 bits before the multiplication: 2000000000 becomes
    // 2000000000000, which 32 bits cannot hold. Without a payload or `exp`, the expiry keeps its
    // default.
    if (idToken.payload && idToken.payload->exp)
        access.ExpiredDate = DateTime::FromUnixMilliseconds(qint64{*idToken.payload->exp} * 1000);
    // Only the access token is given an expiry; the refresh token carries its text alone.
    return {access, {.Token = Require(Require(session.refreshToken).token)}};
}

schema::Platform PlatformExtension::ToGraphQLType(RuntimePlatform platform)
{
    return platform == RuntimePlatform::Android ? schema::Platform::android : schema::Platform::ios;
}

} // namespace kemu::requests
