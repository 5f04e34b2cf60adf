/*
 * Fills a domain profile for an already mapped player. Each service in `SnsServices` is looked up
 * in the schema profile, and its link is kept only if the domain connection accepts the address.
 * After that, absent texts become empty strings, while an absent favourite, start date or play
 * time leaves the value that the new profile began with.
 */
#include "requests/mappers/ProfileMapper.h"

#include "graphql/types/UserSnsProfile.h"
#include "platform/Checked.h"
#include "requests/mappers/GameMapper.h"

namespace kemu::requests {

namespace {

namespace schema = graphql::GraphQLTypes;

QString FirstAddress(const schema::PlayerProfile& profile, schema::UserSnsServiceName service)
{
    if (!profile.sns)
        return {};
    for (const auto& entry : *profile.sns) {
        // The first entry of a service decides, even when it has no address; later ones are not
        // consulted.
        if (Require(entry).serviceName == service)
            return entry->profileUrl.value_or(QString());
    }
    return {};
}

} // namespace

domain::PlayerProfile GraphQLTypeMapper::ToModel(const schema::PlayerProfile& profile,
                                                 domain::PlayerPtr player)
{
    domain::PlayerProfile mapped(std::move(player));
    for (const auto& [name, service] : SnsServices) {
        const QString address = FirstAddress(profile, name);
        if (mapped.Connection(service).ValidProfileURL(address))
            mapped.SetConnection({service, address});
    }

    mapped.IntroductionComment = profile.selfIntroduction.value_or(QString());
    mapped.ThumbnailURL = profile.bgImageUrl.value_or(QString());
    mapped.MainPlayLocation = profile.playLocation.value_or(QString());
    mapped.FavoriteMakerName = profile.favoriteMaker.value_or(QString());
    if (profile.favoriteGame)
        mapped.FavoriteGame = ToModel(*profile.favoriteGame);
    if (profile.favoriteTarget)
        mapped.FavoriteTarget = ToModel(*profile.favoriteTarget);
    if (profile.dartsHistory)
        mapped.UTCTimeWhenStartedDarts = profile.dartsHistory->Date();
    // The hours are set as a pair, so a range with only one end is ignored.
    if (profile.onlineTimeFrom && profile.onlineTimeTo)
        mapped.SetGoodHourRangeForOnlinePlayWithUTCTime(*profile.onlineTimeFrom, *profile.onlineTimeTo);
    return mapped;
}

} // namespace kemu::requests
