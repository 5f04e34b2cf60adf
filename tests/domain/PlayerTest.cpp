/*
 * Checks the player, the names and links attached to it, and the profile built around it. The fake
 * repository keeps saved scales in memory and can be told to fail, which separates a missing
 * choice from a read error. Tests that depend on the zone or the current time set WallClock before
 * they read results. Profile edits go through value copies, so clones can be compared with their
 * source.
 */
#include "domain/Exceptions.h"
#include "domain/player/IDefaultPlayerStatsConditionRepository.h"
#include "domain/player/PlayerProfile.h"
#include "platform/WallClock.h"
#include "support/platform/Testing.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>

namespace kemu::test {

using namespace domain;

namespace {

// Stands in for the repository: the asynchronous calls run the synchronous ones at once, so both
// work on the same map. A player without an entry raises NoCachedDefaultStats, which the player
// code treats as "nothing saved yet".
struct FakeScales final : IDefaultPlayerStatsConditionRepository
{
    Task<> SaveAsync(int playerId, StatsType scale) override { co_return Save(playerId, scale); }
    void Save(int playerId, StatsType scale) override { Scales[playerId] = scale; }
    Task<StatsType> GetAsync(int playerId) override { co_return Get(playerId); }
    Task<> RemoveAllAsync() override { co_return RemoveAll(); }
    void RemoveAll() override { Scales.clear(); }

    StatsType Get(int playerId) override
    {
        // Comes before the lookup, so a broken store fails even for a player whose scale was
        // saved.
        if (Broken)
            throw IoError(u"unreadable"_s);
        if (!Scales.contains(playerId))
            throw NoCachedDefaultStats();
        return Scales[playerId];
    }

    std::map<int, StatsType> Scales;
    bool Broken = false;
};

URLTypeSNS LinkTo(SNSService service)
{
    // Builds the address from the service's own prefix, so it passes the constructor's check
    // whichever service is asked for.
    return {service, URLTypeSNS(service).BeginningOfURL() + "ada"_L1};
}

} // namespace

TEST(Player, OnlyABasicGuestTakesAnAnimalsName)
{
    // Ids below -1000 take an animal's name. Those past the named ones, from -1010 down to
    // INT_MIN, fall back to Hippo, while -1000 itself keeps the given name. MakePlayer below does
    // not rename at all.
    const std::map<int, QString> names{{-1009, u"Black Lion"_s}, {-1002, u"Giraffe"_s}, {-1001, u"Hippo"_s},
                                       {-1010, u"Hippo"_s},      {INT_MIN, u"Hippo"_s}, {-1000, u"Ada"_s}};
    for (const auto& [id, name] : names)
        EXPECT_EQ(MakeBasicPlayer(id, {}, {u"Ada"_s}, BoardSize::Inch155, {})->NickName.Value, name);
    EXPECT_EQ(MakePlayer({.ID = -1005, .NickName = {u"Ada"_s}})->NickName.Value, u"Ada"_s);
    EXPECT_EQ(Player::AnimalNickName(INT_MAX), u"Hippo"_s);
}

TEST(Player, IsRankedByTheOverallRatingOnThe80Scale)
{
    const auto player = MakePlayer(
        {.ID = 1}, {.PPR = 60, .PPD = 30, .Mpr80 = 4, .Mpr100 = 5, .Rating80 = 10, .Rating100 = 10});
    // The overall rating on the 80 scale decides, although the same player ranks AA in 01 on the
    // 100 scale and S in cricket.
    EXPECT_EQ(player->Rank(), Rank::A);
    EXPECT_EQ(player->ZeroOneStats->Rank100, Rank::AA);
    EXPECT_EQ(player->CRStats->Rank80, Rank::S);
    // Empty stats still give the lowest shown rank, C; only a player with no stats at all throws.
    EXPECT_EQ(MakePlayer({.ID = 2}, {})->Rank(), Rank::C);

    const Player withoutStats{.ID = 1};
    EXPECT_THROW(withoutStats.Rank(), MissingValue);
    // Equality and hash use the id alone, so players with different stats still match.
    EXPECT_EQ(withoutStats, *player);
    EXPECT_EQ(qHash(withoutStats), qHash(*player));
}

TEST(Player, TheBoardChoosesTheScaleUntilOneIsSaved)
{
    FakeScales scales;
    const Player player{.ID = 1, .BoardSize = BoardSize::Inch132};
    // With nothing saved, the board decides: the 132 board gives the 100 scale and steel tip the
    // 80 scale. A saved choice then overrides the board.
    EXPECT_EQ(player.GetDefaultStats(scales), StatsType::Use100);
    EXPECT_EQ(Player{.BoardSize = BoardSize::SteelTip}.GetDefaultStats(scales), StatsType::Use80);
    player.SaveDefaultStats(scales, StatsType::Use80);
    EXPECT_EQ(player.GetDefaultStats(scales), StatsType::Use80);
    scales.Broken = true;
    // Only the "nothing saved" failure leads to the board's default. A read error passes through,
    // so it cannot pass for a missing choice.
    EXPECT_THROW(player.GetDefaultStats(scales), IoError);
}

TEST(PlayerNames, AreValidWithinTheirLimits)
{
    // Six to sixteen characters from letters, digits, underscore and hyphen; the second id is
    // exactly sixteen long.
    for (const QString& id : {u"abc123"_s, u"abcdefgh_123-XYZ"_s})
        EXPECT_TRUE(KemuID{id}.IsValid()) << id;
    for (const QString& id : {QString(), u"abc12"_s, QString(17, u'a'), u"abc 123"_s, u"abc.123"_s})
        EXPECT_FALSE(KemuID{id}.IsValid()) << id;
    // The limit is a width of 16, not a length: an あ counts 2, so eight fit, and an emoji counts
    // 4, so four fit and one more letter is too much.
    for (const QString& name : {QString(16, u'a'), QString(8, u'あ'), u"🎯"_s.repeated(4)})
        EXPECT_TRUE(NickName{name}.IsValid()) << name;
    for (const QString& name : {QString(), QString(17, u'a'), QString(9, u'あ'), u"🎯🎯🎯🎯a"_s})
        EXPECT_FALSE(NickName{name}.IsValid()) << name;
}

TEST(SocialLink, OpensOnlyAnAddressOfItsOwnService)
{
    // Refused are an empty address, one without https, one whose host merely begins with the
    // service's host, and one of another service. The prefix check must therefore reach past the
    // end of the host name.
    for (const QString& address :
         {QString(), u"http://discord.com/users/1"_s, u"https://discord.com.evil.example/users/1"_s,
          LinkTo(SNSService::Twitter).ProfileURL()})
        EXPECT_THROW(URLTypeSNS(SNSService::Discord, address), InvalidIndividualSNSInformation) << address;

    // A link without an address opens nothing, so the list of opened pages holds just the second
    // one.
    URLTypeSNS(SNSService::Discord).JumpToService();
    LinkTo(SNSService::Discord).JumpToService();
    EXPECT_THAT(OpenedPages(), testing::ElementsAre(QUrl(u"https://discord.com/users/ada"_s)));
}

TEST(PlayerProfile, AnyFiveLinksButWeiboReachTheMaximum)
{
    std::vector<SNSService> counted;
    std::ranges::copy_if(AllSNSServices, std::back_inserter(counted),
                         [](SNSService service) { return service != SNSService::Weibo; });
    // Each start takes the next five services, wrapping around at the end, so no single service is
    // tied to one place. Weibo is connected first and must not count: the limit is reached at the
    // fifth of the others, not at the fourth.
    for (std::size_t first = 0; first < counted.size(); ++first) {
        PlayerProfile profile(MakePlayer({}));
        profile.SetConnection(LinkTo(SNSService::Weibo));
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_FALSE(profile.IsReachMaxConnectionSNSCount());
            profile.SetConnection(LinkTo(counted[(first + i) % counted.size()]));
        }
        EXPECT_TRUE(profile.IsReachMaxConnectionSNSCount());
        // Replaces the Weibo link with an unconnected one; the limit stays reached because it was
        // never part of the count.
        profile.SetConnection(URLTypeSNS(SNSService::Weibo));
        EXPECT_TRUE(profile.IsReachMaxConnectionSNSCount());
    }
}

TEST(PlayerProfile, EditingACloneLeavesTheProfileAlone)
{
    PlayerProfile profile(MakePlayer({}));
    profile.SetConnection(LinkTo(SNSService::LINE));
    PlayerProfile draft = profile.Clone();
    EXPECT_TRUE(draft.Connection(SNSService::LINE).IsConnecting());
    // Disconnects the link in the draft. If the clone shared its connections, the profile would
    // lose the link as well.
    draft.SetConnection(URLTypeSNS(SNSService::LINE));
    EXPECT_TRUE(profile.Connection(SNSService::LINE).IsConnecting());
    EXPECT_EQ(draft.Player, profile.Player);
}

TEST(PlayerProfile, KeepsGoodHoursInUtc)
{
    WallClock::SetZone(QTimeZone(9 * 3600));
    PlayerProfile profile(MakePlayer({}));
    // -3 is clamped to 0. At UTC+9, local 0 is 15 UTC on the day before and 22 is 13, so the
    // stored minimum can be larger than the maximum; code must not take that for an invalid range.
    profile.SetGoodHourRangeForOnlinePlayWithLocalTime(-3, 22);
    EXPECT_EQ(profile.GoodHourRangeForOnlinePlayAsUTC, (HourRange{15, 13}));
    EXPECT_EQ(profile.GoodHourRangeForOnlinePlayAsLocal(), (HourRange{0, 22}));

    // Half a range counts as none: with one end gone, the local range comes back empty instead of
    // half converted.
    profile.GoodHourRangeForOnlinePlayAsUTC.Max.reset();
    EXPECT_FALSE(profile.HasGoodHourRangeForOnlinePlay());
    EXPECT_EQ(profile.GoodHourRangeForOnlinePlayAsLocal(), HourRange{});
}

TEST(PlayerProfile, CountsExperienceInCalendarMonths)
{
    WallClock::SetNow(DateTime(2023, 2, 1, DateTimeKind::Utc));
    PlayerProfile profile(MakePlayer({}));
    EXPECT_FALSE(profile.OffsetNowFromDartsStartDate());
    profile.UTCTimeWhenStartedDarts = DateTime(2020, 3, 15);
    // Calendar months are subtracted and the day is ignored: March 2020 to February 2023 is 35
    // months, or 2 years and 11. Counting completed months from the 15th would give 10.
    EXPECT_EQ(profile.OffsetNowFromDartsStartDate(), (YearsAndMonths{2, 11}));
}

TEST(PlayerProfile, RequiresAnIntroductionAndAPicture)
{
    PlayerProfile profile(MakePlayer({}));
    profile.IntroductionComment = u"Hello"_s;
    EXPECT_FALSE(profile.IsFillRequired());
    profile.Thumbnail = QImage(1, 1, QImage::Format_RGB32);
    EXPECT_TRUE(profile.IsFillRequired());
    // Blank text counts as missing, including the ideographic space U+3000, so trimming ASCII
    // spaces alone would not be enough.
    profile.IntroductionComment = u" \u3000\n"_s;
    EXPECT_FALSE(profile.IsFillRequired());
}

} // namespace kemu::test
