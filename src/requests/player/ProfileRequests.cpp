/*
 * Loads a player's profile, saves an edited one, and fetches a player by id together with the
 * relationship flags towards the current player. Each request builds its variables in args() and
 * maps the answer to domain objects in CallAPIAction(). Saving is the only one with a step before
 * its post: a new picture is uploaded first, and the key it gets travels with the profile. The
 * ranking detail reads the current player from ApplicationMemoryCache, so one has to be set before
 * it runs.
 */
#include "requests/player/ProfileRequests.h"

#include "application/ApplicationMemoryCache.h"
#include "graphql/DateTimeJson.h"
#include "graphql/responses/GetPlayerProfileResponse.h"
#include "graphql/responses/GetRankingPlayerDetailResponse.h"
#include "graphql/responses/UpdatePlayerProfileResponse.h"
#include "requests/mappers/GameMapper.h"
#include "requests/mappers/PlayerMapper.h"
#include "requests/mappers/ProfileMapper.h"
#include "requests/mappers/RelationshipMapper.h"
#include "requests/uploads/TemporaryPng.h"
#include "requests/uploads/UploadImageRequest.h"

namespace kemu::requests {

namespace {

using domain::SNSService;

// Links() walks this list alone, in this order, so a service that is not in it is never sent, even
// if the profile holds a link for it.
constexpr std::array SentServices{SNSService::Facebook, SNSService::Twitter, SNSService::Instagram,
                                  SNSService::Discord,  SNSService::Tumblr,  SNSService::LINE,
                                  SNSService::Weibo,    SNSService::WeChat};

/// A text that was never set goes as null, and one that was cleared as "".
Json TextOrNull(const QString& text)
{
    // QString keeps the two apart: a default-constructed one is null, while one holding zero
    // characters is empty but not null.
    return text.isNull() ? Json() : Json(text);
}

Json Links(const domain::PlayerProfile& profile)
{
    Json links;
    for (const SNSService service : SentServices) {
        const domain::URLTypeSNS& link = profile.Connection(service);
        // A service that is not connected still gets an entry, with a null URL, so the list has
        // eight entries whatever the profile holds.
        links.push_back(
            {{"serviceName", graphql::NameOf(SchemaValueOf(GraphQLTypeMapper::SnsServices, service))},
             {"profileUrl", link.IsConnecting() ? Json(link.ProfileURL()) : Json()}});
    }
    return links;
}

} // namespace

Json GetProfile::args() const
{
    return Input({{"playerId", Require(_player).ID}});
}

Task<domain::PlayerProfile> GetProfile::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::GetPlayerProfileResponse>(APIName::GetPlayerProfile, token);
    co_return GraphQLTypeMapper::ToModel(Require(answer.get_player_profile), _player);
}

Json UpdateProfile::args() const
{
    // Stays null when the profile names no favourite game; the key is sent either way. The target
    // below works alike.
    Json game;
    if (_profile.FavoriteGame)
        game = graphql::NameOf(GraphQLTypeMapper::ToGraphlQLTypeGameCodeForProfile(*_profile.FavoriteGame));
    Json target;
    if (_profile.FavoriteTarget)
        target = graphql::NameOf(GraphQLTypeMapper::ToGraphQLType(*_profile.FavoriteTarget));

    return Input({{"bgImageKey", _pictureKey},
                  {"playerId", Require(_profile.Player).ID},
                  {"selfIntroduction", TextOrNull(_profile.IntroductionComment)},
                  {"playLocation", TextOrNull(_profile.MainPlayLocation)},
                  {"dartsHistory", _profile.UTCTimeWhenStartedDarts},
                  {"onlineTimeFrom", _profile.GoodHourRangeForOnlinePlayAsUTC.Min},
                  {"onlineTimeTo", _profile.GoodHourRangeForOnlinePlayAsUTC.Max},
                  {"favoriteMaker", TextOrNull(_profile.FavoriteMakerName)},
                  {"favoriteGame", game},
                  {"favoriteTarget", target},
                  {"sns", Links(_profile)}});
}

Task<domain::PlayerProfile> UpdateProfile::CallAPIAction(std::stop_token token)
{
    // The upload has to finish before the post, because args() reads _pictureKey. Without a new
    // picture the key stays an empty optional.
    if (!_picture.isNull()) {
        const QString file = co_await SaveAsTemporaryPngAsync(_picture, u"player_thumbnail.png"_s);
        const auto upload = std::make_shared<UploadImageRequest>();
        // The upload is a request object of its own, so it has to be given this request's access
        // token.
        upload->SetAccessToken(AccessToken());
        _pictureKey = co_await upload->UploadPlayerProfileImageAsync(file, token);
    }
    const auto answer =
        co_await PostAsync<graphql::UpdatePlayerProfileResponse>(APIName::UpdatePlayerProfile, token);
    co_return GraphQLTypeMapper::ToModel(Require(answer.update_player_profile), _profile.Player);
}

Json RankingPlayerDetail::args() const
{
    const int currentId = application::ApplicationMemoryCache::CurrentPlayer()->ID;
    // The same id goes in twice: as the player to load and as the single target of the friendship
    // check.
    return {{"id", _playerId},
            {"input", {{"playerId", currentId}, {"targetPlayerIds", Json::array({_playerId})}}}};
}

Task<PlayerWithRelationShips> RankingPlayerDetail::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::GetRankingPlayerDetailResponse>(APIName::RankingPlayerDetail, token);
    const auto countries = co_await Require(_countries).LoadAllCountriesAsync();

    PlayerWithRelationShips detail;
    detail.Player = GraphQLTypeMapper::ToDomainModel(Require(answer.player), countries);
    // The returned player carries the id that was asked for, whatever the mapper has set.
    detail.Player->ID = _playerId;
    detail.RelationShips = GraphQLTypeMapper::ToRelationShips(answer.check_friendship);
    co_return detail;
}

} // namespace kemu::requests
