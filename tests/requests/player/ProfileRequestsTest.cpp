/*
 * Runs the profile requests against the sandbox as a signed-in player and checks both directions:
 * the variables that were sent and the objects built from the answer. Profiles are read, edited
 * and read back, while the ranking detail is fetched for another player together with the
 * relationship to the current one. Sandbox state is shared between the steps of a test, so
 * variables can be inspected after the request that sent them. Canned answers have to be installed
 * before the fetch they are meant for.
 */
#include "requests/player/ProfileRequests.h"

#include "application/Errors.h"
#include "storage/CSVCountriesRepository.h"
#include "storage/media/WebImageRepository.h"
#include "support/platform/Pictures.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

using domain::SNSService;
using requests::GetProfile;
using requests::RankingPlayerDetail;
using requests::UpdateProfile;

class ProfileRequests : public SignedIn
{
protected:
    static requests::PlayerWithRelationShips Detail(int playerId)
    {
        return Fetch<RankingPlayerDetail>(playerId, storage::CSVCountriesRepository::Create());
    }
};

TEST_F(ProfileRequests, EveryoneWhoHasPlayedHasAProfileToShow)
{
    for (const Json& record : sandbox.Control(u"players"_s)) {
        // The player is built from the id alone, so the request has nothing but that id to go by.
        // The id is also streamed into the check below, to tell which record failed.
        const auto player = domain::MakePlayer({.ID = record.at("id").get<int>()});
        const auto profile = Fetch<GetProfile>(player);
        EXPECT_EQ(profile.Player, player);
        EXPECT_EQ(profile.IsFillRequired(), player->ID != PlayerWhoNeverPlayed) << player->ID;
    }

    const auto own = Fetch<GetProfile>(user->CurrentPlayer());
    EXPECT_EQ(std::ranges::count_if(own.Connections(), &domain::URLTypeSNS::IsConnecting), 3);
    EXPECT_FALSE(Await(storage::WebImageRepository(own.ThumbnailURL).LoadAsync()).isNull());
}

TEST_F(ProfileRequests, AnEditedProfileIsReadBackAsItWasSaved)
{
    domain::PlayerProfile edited(user->CurrentPlayer());
    edited.IntroductionComment = u"よろしく"_s;
    edited.MainPlayLocation = u"The Crown"_s;
    edited.FavoriteMakerName = u"Kestrel"_s;
    edited.FavoriteGame = domain::GameCode::Freeze701;
    edited.FavoriteTarget = domain::Segment::SingleOut(7);
    edited.UTCTimeWhenStartedDarts = DateTime(2019, 4, 1, DateTimeKind::Utc);
    // The range runs past midnight, from 22 to 3 UTC, so a start greater than the end must survive
    // the round trip.
    edited.SetGoodHourRangeForOnlinePlayWithUTCTime(22, 3);
    // The link starts with the service's own URL prefix, and the whole string is expected back
    // from ProfileURL().
    const QString link = edited.Connection(SNSService::LINE).BeginningOfURL() + "alex"_L1;
    edited.SetConnection({SNSService::LINE, link});

    const auto saved = Fetch<UpdateProfile>(edited, PlainPicture(Qt::yellow));
    const auto read = Fetch<GetProfile>(edited.Player);

    EXPECT_EQ(read.IntroductionComment, edited.IntroductionComment);
    EXPECT_EQ(read.MainPlayLocation, edited.MainPlayLocation);
    EXPECT_EQ(read.FavoriteMakerName, edited.FavoriteMakerName);
    EXPECT_EQ(read.FavoriteGame, edited.FavoriteGame);
    EXPECT_EQ(read.FavoriteTarget, edited.FavoriteTarget);
    EXPECT_EQ(read.UTCTimeWhenStartedDarts, edited.UTCTimeWhenStartedDarts);
    EXPECT_EQ(read.GoodHourRangeForOnlinePlayAsUTC, edited.GoodHourRangeForOnlinePlayAsUTC);
    EXPECT_EQ(read.Connection(SNSService::LINE).ProfileURL(), link);
    EXPECT_EQ(read.ThumbnailURL, saved.ThumbnailURL);
    // The address alone would not prove that the picture arrived, so the image is loaded and its
    // corner pixel compared with the yellow that was uploaded.
    EXPECT_EQ(Await(storage::WebImageRepository(read.ThumbnailURL).LoadAsync()).pixelColor(0, 0),
              QColor(Qt::yellow));
}

TEST_F(ProfileRequests, WhatIsUnsetIsSentAsNullAndThePictureStays)
{
    domain::PlayerProfile blank(user->CurrentPlayer());
    // An empty text is not the same as an unset one: this field goes out as "" while the untouched
    // introduction goes out as null.
    blank.MainPlayLocation = u""_s;

    // No picture is passed here, so bgImageKey is sent as null, and the answer must still report a
    // thumbnail.
    EXPECT_TRUE(Fetch<UpdateProfile>(blank).HasThumbnail());

    Json expected = Json::parse(R"({"bgImageKey":null,"playerId":1,"selfIntroduction":null,"playLocation":"",
        "dartsHistory":null,"onlineTimeFrom":null,"onlineTimeTo":null,"favoriteMaker":null,
        "favoriteGame":null,"favoriteTarget":null})");
    // Both sides are compared as dumped text, where the order of keys and services counts. That is
    // why sns is appended after the parsed keys, with an entry for each listed service even though
    // no link is set.
    for (const char* service :
         {"Facebook", "Twitter", "Instagram", "Discord", "Tumblr", "Line", "Weibo", "WeChat"})
        expected["sns"].push_back({{"serviceName", service}, {"profileUrl", nullptr}});
    EXPECT_EQ(sandbox.LastVariables(u"UpdatePlayerProfile"_s).at("input").dump(), expected.dump());
}

TEST_F(ProfileRequests, APlayersDetailComesWithTheRelationshipToTheCurrentPlayer)
{
    const auto detail = Detail(RivalAccount.MainPlayer155);

    EXPECT_EQ(sandbox.LastVariables(u"RankingPlayerDetail"_s).dump(),
              R"({"id":6,"input":{"playerId":1,"targetPlayerIds":[6]}})");
    EXPECT_EQ(detail.Player->NickName.Value, "Mika"_L1);
    EXPECT_EQ(Require(detail.Player->Country).ShortenedTo2Name, "JP"_L1);
    EXPECT_EQ(detail.RelationShips.size(), 1U);
    EXPECT_THROW(Detail(99'999), application::PlayerNotFound);
}

TEST_F(ProfileRequests, APlayersDetailKeepsTheAskedIdAndTheOrderOfTheFlags)
{
    const QString operation = u"RankingPlayerDetail"_s;
    // The record belongs to player 7 although player 6 is asked for. Without a friendship list
    // beside it the answer is incomplete and must fail.
    Json data{{"player", sandbox.Control(u"player"_s, {{"id", 7}})}};
    sandbox.AnswerData(operation, data);
    EXPECT_THROW(Detail(6), application::SystemError);

    // Each entry sets a different flag, so a swapped order or a mixed-up flag shows in the checks
    // by index.
    data["friendship"] =
        Json::parse(R"([{"followed":true},{"following":true},{"blocked":true},{"blocking":true}])");
    sandbox.AnswerData(operation, data);
    const auto detail = Detail(6);

    // The answer carried id 7, yet the detail keeps the 6 that was asked for.
    EXPECT_EQ(detail.Player->ID, 6);
    ASSERT_EQ(detail.RelationShips.size(), 4U);
    EXPECT_TRUE(detail.RelationShips[0].Followed);
    EXPECT_TRUE(detail.RelationShips[1].Following);
    EXPECT_TRUE(detail.RelationShips[2].Blocked);
    EXPECT_TRUE(detail.RelationShips[3].Blocking);
}

} // namespace
} // namespace kemu::test
