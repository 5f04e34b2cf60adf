/*
 * Tests the conversions between GraphQL records and domain models, with records parsed from small
 * JSON texts. The cases sit at the edges: absent or unknown values, numbers too large for a float,
 * targets that have no counterpart, and profile entries that are incomplete or repeated. Round
 * trips over whole enumerations show that no member is lost on the way.
 */
#include "graphql/types/UserSnsProfile.h"
#include "requests/mappers/GameMapper.h"
#include "requests/mappers/PlayerMapper.h"
#include "requests/mappers/ProfileMapper.h"
#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

namespace schema = graphql::GraphQLTypes;
namespace mapper = requests::GraphQLTypeMapper;

template <typename T>
T From(const char* json)
{
    return graphql::Read<T>(Json::parse(json));
}

TEST(Mappers, APlayerOfNoKnownCountryIsAmerican)
{
    // The US entry has to be in the list, since it is the fallback. Codes are compared with regard
    // to case, so "jp" falls back to 1840 like a player without a user.
    const std::vector<domain::Country> countries{{.Code = 1392, .ShortenedTo2Name = u"JP"_s},
                                                 {.Code = 1840, .ShortenedTo2Name = u"US"_s}};
    const auto countryOf = [&](const char* json) {
        return mapper::ToDomainModel(From<schema::Player>(json), countries)->Country->Code;
    };
    EXPECT_EQ(countryOf(R"({"user": {"country_code": "JP"}})"), 1392);
    EXPECT_EQ(countryOf(R"({"user": {"country_code": "jp"}})"), 1840);
    EXPECT_EQ(countryOf("{}"), 1840);
}

TEST(Mappers, APlayersStatisticsOutsideSinglePrecisionAreRefused)
{
    // A float reaches about 3.4e38, so 3e38 still fits while 1e39 does not. The large negative
    // rating shows that the lower bound is checked too.
    EXPECT_EQ(mapper::ToDomainModel(From<schema::Player>(R"({"ppr": 3e38})"))->ZeroOneStats->PPR, 3e38F);
    for (const char* json : {R"({"ppr": 1e300})", R"({"mpr_100": 1e39})", R"({"rating_80": -1e300})"}) {
        EXPECT_THROW(mapper::ToDomainModel(From<schema::Player>(json)), graphql::JsonReadError) << json;
    }
}

TEST(Mappers, EveryTargetAndProfileGameConvertsThereAndBack)
{
    for (const domain::Segment& segment : domain::Segment::AllSegmentsWithOutMissOutChange())
        EXPECT_EQ(mapper::ToModel(mapper::ToGraphQLType(segment)), segment);
    EXPECT_EQ(mapper::ToGraphQLType(domain::Segment::SingleOut(7)), schema::TargetSegment::OutSingle7);
    EXPECT_EQ(mapper::ToGraphQLType(domain::Segment::BullIn()), schema::TargetSegment::InBull);
    // A miss has no target in the schema, which is why the loop above uses the list of segments
    // without it.
    EXPECT_THROW(mapper::ToGraphQLType(domain::Segment::Miss()), InvalidOperation);

    // Walks the members by name, so a game added to the schema is tested without a change here.
    for (const graphql::EnumMember& member : MembersOf(schema::GameCodeForProfile{})) {
        const auto game = graphql::Read<schema::GameCodeForProfile>(member.Name);
        EXPECT_EQ(mapper::ToGraphlQLTypeGameCodeForProfile(mapper::ToModel(game)), game);
    }
    EXPECT_THROW(mapper::ToGraphlQLTypeGameCodeForProfile(domain::GameCode::KickDown), ArgumentOutOfRange);
}

TEST(Mappers, AProfileKeepsTheFirstSoundLinkOfAServiceAndOnlyWholeHourRanges)
{
    using domain::SNSService;
    const QString twitter = domain::URLTypeSNS(SNSService::Twitter).BeginningOfURL();
    // Only the start hour is given, which makes no range. The Facebook link lacks that service's
    // own beginning and is not taken as a connection.
    const Json record{{"onlineTimeFrom", 22},
                      {"dartsHistory", "2019-04-01T15:30:00Z"},
                      {"sns",
                       {{{"serviceName", "Twitter"}, {"profileUrl", twitter + u"first"_s}},
                        {{"serviceName", "Twitter"}, {"profileUrl", twitter + u"second"_s}},
                        {{"serviceName", "Facebook"}, {"profileUrl", "https://elsewhere.example/"}}}}};
    const auto profile =
        mapper::ToModel(graphql::Read<schema::PlayerProfile>(record), domain::MakePlayer({}));

    EXPECT_EQ(profile.Connection(SNSService::Twitter).ProfileURL(), twitter + u"first"_s);
    EXPECT_FALSE(profile.Connection(SNSService::Facebook).IsConnecting());
    EXPECT_FALSE(profile.HasGoodHourRangeForOnlinePlay());
    // The time of day is dropped: 15:30 on 1 April becomes midnight of that day.
    EXPECT_EQ(profile.UTCTimeWhenStartedDarts, DateTime(2019, 4, 1));
}

} // namespace
} // namespace kemu::test
