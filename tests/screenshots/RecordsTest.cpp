/*
 * Pictures player profiles, match histories, match details and comparisons, for the signed-in
 * player and for friends. The fixture arrives at home once for each test, and the tests go on from
 * there by tapping or through OpenProfile and ShowDetail, which open a panel with data they have
 * prepared. Faults and renamed players live in the sandbox, so they are set before the step that
 * sends the request. Tests with several states close a panel before they open it for the next one.
 */
#include "Screenshots.h"
#include "application/ApplicationMemoryCache.h"
#include "application/signin/SwitchPlayerUseCase.h"
#include "requests/Fetch.h"
#include "requests/player/ProfileRequests.h"
#include "storage/CSVCountriesRepository.h"
#include "support/platform/FakeNetwork.h"
#include "support/platform/Waiting.h"
#include "ui/components/params/PlayerProfileParam.h"
#include "ui/components/params/RecordsParams.h"
#include "ui/components/players/PlayerProfiles.h"

namespace kemu::test {
namespace {

class Records : public Screenshots
{
protected:
    Records()
    {
        ArriveHome();
        SelectLanguage();
        app.Advance(1s);
    }

    // Searches the sandbox's current records, so an id that a test has changed is no longer found
    // under its old value. Returns 0 when no record matches.
    int PlayerIdOf(const QString& kemuId) const
    {
        for (const Json& record : sandbox.Control(u"players"_s)) {
            if (record.at("kemu_id").get<std::string>() == kemuId.toStdString()) {
                return record.at("id").get<int>();
            }
        }
        return 0;
    }

    // The player is fetched and awaited before the panel opens, and the relationship is then set
    // by the caller, whatever the sandbox holds. A test must not hold the request made here, or
    // the wait would not end; the tests hold or fail the panel's own request, GetPlayerProfile.
    void OpenProfile(int playerId, domain::PlayerRelationShip relationShip)
    {
        ui::PlayerProfileParam param;
        param.Player = Await(requests::FetchAsync(std::make_shared<requests::RankingPlayerDetail>(
                                 playerId, storage::CSVCountriesRepository::Create())))
                           .Player;
        param.RelationShip = relationShip;
        app.OpenAsGlobal(ui::PlayerProfileParam::PanelName, u"SlideUp"_s, std::move(param));
    }

    /// A leg of 501 between sides of the sandbox's players, as their names and figures stand. Names that are
    /// given replace the players' own; each player earned the awards that are given.
    void ShowDetail(int leftSize, int rightSize, int winner, const QStringList& names = {},
                    const std::vector<domain::AwardCount>& awards = {})
    {
        // The leg is built here and handed to the panel; the sandbox supplies only ids and names.
        const Json players = sandbox.Control(u"players"_s);
        using enum domain::SegmentCode;
        std::vector<domain::Segment> darts;
        for (const auto code : {T20, S20_Out, S5_In, T19, Miss, S19_In}) {
            darts.push_back(domain::Segment::FromSegmentCode(code));
        }
        // Runs on across both sides, so that no player appears twice. With two a side, the left
        // takes records 0 and 1 and the right takes 2 and 3. The sandbox must have at least
        // leftSize + rightSize players.
        std::size_t next = 0;
        const auto side = [&](int id, int size) {
            // Units are numbered from 1 and throw in that order. The winner has counted down to 0
            // and the other side is left with 137.
            domain::UnitInfo unit{.ID = id, .ThrowingIndex = id - 1, .Score = id == winner ? 0 : 137};
            for (int i = 0; i < size; ++i, ++next) {
                const Json& record = players.at(next);
                // Given names are used up in the same order as the players; from the first missing
                // one on, the sandbox's names stand.
                const QString name =
                    next < static_cast<std::size_t>(names.size())
                        ? names.at(static_cast<qsizetype>(next))
                        : QString::fromStdString(record.at("player_name").get<std::string>());
                // Gives each player different figures: the third has 52.0 for PPR80 and 52 / 3,
                // about 17.3, for PPD100.
                const double figure = 50.0 + static_cast<double>(next);
                unit.Players.push_back(
                    {.Player = domain::MakePlayer({.ID = record.at("id").get<int>(), .NickName = {name}}),
                     .Stats = domain::HistoryMatchStats{.PPR80 = figure, .PPD100 = figure / 3},
                     .ActualHitAreaKeys = darts,
                     .VirtualHitAreaKeys = darts,
                     .AwardCountList = awards});
            }
            return unit;
        };
        // A braced list is evaluated from left to right, so the left side takes the first players.
        // As arguments of an ordinary call the two could run in either order and swap players.
        std::vector<domain::UnitInfo> units{side(1, leftSize), side(2, rightSize)};
        domain::LegInfo leg{u"leg"_s, domain::GameCode::_501, winner,
                            domain::LegOption{.StartScore = u"501"_s}, std::move(units)};
        app.Open(ui::MatchHistoryDetailParam::PanelName,
                 ui::MatchHistoryDetailParam{
                     .MatchInfo = {.ID = u"m"_s, .WinnerUnitId = winner, .Legs = {std::move(leg)}},
                     .IsDashBoardMatchHistory = true});
        app.Settle();
    }
};

TEST_F(Records, PlayerProfile)
{
    app.Tap("friend[0]");
    app.Settle();
    Shoot();

    app.Tap("blockMenuButton");
    Shoot(u"menu"_s);
    app.Tap("blockMenuCloseButton");

    // The result of Open is dropped, not awaited; Settle gives the panel time to come up.
    Forget(ui::PlayerProfiles::Open({.Player = application::ApplicationMemoryCache::CurrentPlayer(),
                                     .RelationShip = domain::PlayerRelationShip::MySelf}));
    app.Settle();
    Shoot(u"own"_s);

    OpenProfile(PlayerWhoNeverPlayed, domain::PlayerRelationShip::None);
    Shoot(u"blank"_s);
    app.ScrollTo("scroller", "profileBlank");
    Shoot(u"blank-fields"_s);
}

TEST_F(Records, PlayerProfileLoading)
{
    // The player's own fetch inside OpenProfile is still answered, as only the panel's request is
    // held.
    WhileHeld(u"GetPlayerProfile"_s, 1, [this] {
        OpenProfile(PlayerWhoNeverPlayed + 1, domain::PlayerRelationShip::Friend);
        app.Advance(1s);
        ShootBeneath(u"PanelPlayerProfile"_s, u"loading"_s);
    });
}

TEST_F(Records, PlayerProfileFailed)
{
    sandbox.Fail(u"GetPlayerProfile"_s, u"RDBError"_s);
    OpenProfile(PlayerWhoNeverPlayed + 1, domain::PlayerRelationShip::Friend);
    app.DismissMessage();
    Shoot(u"failed"_s);
}

TEST_F(Records, MatchHistory)
{
    app.Tap("buttonMatchHistory");
    app.Settle();
    Shoot();

    app.Tap("day[1]/buttonDay");
    Shoot(u"open"_s);

    app.Tap("tabMedley");
    Shoot(u"medley"_s);
}

TEST_F(Records, MatchHistoryStates)
{
    sandbox.Hold(u"MatchesHistoryPortal"_s);
    app.SetWaitsForRequests(false);
    app.Tap("buttonMatchHistory");
    app.Advance(1s);
    Shoot(u"loading"_s);
    // The answers are let go before waiting is switched on again; in the other order the driver
    // would wait for a request that is still held.
    sandbox.Release(u"MatchesHistoryPortal"_s);
    sandbox.ClearFaults();
    app.SetWaitsForRequests(true);
    app.Tap("buttonBack");

    // The player is switched at home, with the history closed, so that the next tap opens it for
    // the new player.
    application::SwitchPlayerUseCase::SwitchTo(PlayerWhoNeverPlayed);
    app.Tap("buttonMatchHistory");
    app.Settle();
    Shoot(u"empty"_s);
    app.Tap("buttonBack");

    application::SwitchPlayerUseCase::SwitchTo(DemoAccount.MainPlayer155);
    sandbox.Fail(u"MatchesHistoryPortal"_s, u"RDBError"_s);
    app.Tap("buttonMatchHistory");
    app.DismissMessage();
    Shoot(u"failed"_s);
    app.Tap("buttonBack");

    // The network goes first, so both the switch and the opening of the history happen offline.
    FakeNetwork::Install()->Reachable = false;
    application::SwitchPlayerUseCase::SwitchTo(DemoAccount.MainPlayer132);
    app.Tap("buttonMatchHistory");
    app.Settle();
    Shoot(u"offline"_s);
}

TEST_F(Records, MatchHistoryDetailOnlyShowsTheMatchItIsHanded)
{
    app.Tap("buttonMatchHistory");
    app.Tap("tabMedley");
    app.Settle();
    app.Tap("day[0]/buttonDay");
    app.Tap("day[0]/match[0]");
    app.WaitFor("PanelMatchHistoryDetail");
    app.Settle();
    Shoot(u"medley"_s);

    // Closes only the detail; the history beneath keeps its tabs for the second match.
    app.SwipeDown();
    app.Tap("tabZeroOne");
    app.Settle();
    app.Tap("day[0]/buttonDay");
    app.Tap("day[0]/match[0]");
    app.WaitFor("PanelMatchHistoryDetail");
    app.Settle();
    Shoot();
}

TEST_F(Records, MatchHistoryDetailOfLargerSides)
{
    // Two sizes and two winners make four pictures. Size 4 with winner 2 gives the state
    // `4a-side-won-by-right`.
    for (const int size : {3, 4}) {
        for (const int winner : {1, 2}) {
            ShowDetail(size, size, winner);
            Shoot(u"%1a-side-won-by-%2"_s.arg(size).arg(winner == 1 ? u"left"_s : u"right"_s));
        }
    }
}

TEST_F(Records, MatchHistoryWithTheLongestNames)
{
    // Wide characters fill the most room: 16 in Latin script, 8 in CJK, where each is about twice
    // as wide.
    const QString latin(16, u'W');
    const QString cjk = u"鬱鬱鬱鬱鬱鬱鬱鬱"_s;
    int renamed = 0;
    for (const Json& record : sandbox.Control(u"players"_s)) {
        // The names alternate, the first record in Latin script, the second in CJK and so on, so
        // both kinds can meet in one list. The renaming comes before the history is opened and
        // asks for them.
        sandbox.Control(u"changePlayer"_s, {{"id", record.at("id")},
                                            {"player_name", (renamed++ % 2 ? cjk : latin).toStdString()}});
    }
    app.Tap("buttonMatchHistory");
    app.Settle();
    app.Tap("day[0]/buttonDay");
    app.Settle();
    Shoot(u"longest-names"_s);

    // The names fall two to a side: Latin on the left, CJK on the right. The awards go to all four
    // players.
    ShowDetail(2, 2, 2, {latin, latin, cjk, cjk},
               {{.Award = domain::Award::ThreeInTheBlack, .Count = 1},
                {.Award = domain::Award::HatTrick, .Count = 2}});
    Shoot(u"longest-names"_s);
    app.ScrollTo("scroller", "award");
    Shoot(u"longest-names-awards"_s);
}

TEST_F(Records, MatchHistoryOfADayOfOneMatchAndOneWin)
{
    // One match and one win exercise the singular forms of the counts, and the null `previousDate`
    // means that no earlier day follows.
    const Json day = {{"winMatchesCount", 1},
                      {"loseMatchesCount", 0},
                      {"previousDate", nullptr},
                      {"matches", Json::array({{{"id", "1"}}})}};
    sandbox.AnswerData(u"MatchesHistoryPortal"_s, {{"matches_of_day", day}});
    app.Tap("buttonMatchHistory");
    app.Settle();
    Shoot(u"one-match"_s);
}

TEST_F(Records, FriendMatchHistory)
{
    OpenProfile(PlayerIdOf(u"minjun_k"_s), domain::PlayerRelationShip::Friend);
    app.Tap("matchHistoryButton");
    app.WaitFor("FriendMatchHistory");
    app.Settle();
    Shoot();

    app.Tap("btnZeroOne");
    app.WaitFor("PanelFriendMatchHistoryList");
    app.Settle();
    Shoot();
    app.Tap("day[0]/buttonDay");
    Shoot(u"open"_s);
}

TEST_F(Records, FriendMatchHistoryCountsCanLoadAndFailButNeverBeEmpty)
{
    OpenProfile(PlayerIdOf(u"minjun_k"_s), domain::PlayerRelationShip::Friend);
    // Set after OpenProfile, so that the profile loads with the driver still waiting for its
    // requests.
    sandbox.Hold(u"WinAndLoseCount"_s);
    app.SetWaitsForRequests(false);
    app.Tap("matchHistoryButton");
    app.WaitFor("FriendMatchHistory");
    app.Advance(1s);
    Shoot(u"loading"_s);
    sandbox.Release(u"WinAndLoseCount"_s);
    sandbox.ClearFaults();
    app.SetWaitsForRequests(true);
    app.Settle();
    // The counts must have arrived before this swipe, which returns to the profile.
    app.SwipeDown();
    app.WaitFor("PanelPlayerProfile");

    // The failure is shown on another friend, whose counts this test has not loaded.
    sandbox.Fail(u"WinAndLoseCount"_s, u"RDBError"_s);
    OpenProfile(PlayerIdOf(u"sakura88"_s), domain::PlayerRelationShip::Friend);
    app.Tap("matchHistoryButton");
    app.DismissMessage();
    Shoot(u"failed"_s);
}

TEST_F(Records, FriendMatchHistoryStates)
{
    OpenProfile(PlayerWhoNeverPlayed, domain::PlayerRelationShip::Friend);
    app.Tap("matchHistoryButton");
    app.WaitFor("FriendMatchHistory");
    app.Tap("btnZeroOne");
    app.WaitFor("PanelFriendMatchHistoryList");
    app.Settle();
    Shoot(u"empty"_s);
    app.SwipeDown();

    sandbox.Hold(u"MatchesHistoryPortal"_s);
    app.SetWaitsForRequests(false);
    app.Tap("btnCricket");
    app.Advance(1s);
    Shoot(u"loading"_s);
    // The panel's name in the path picks its own back button, as other open panels may have one of
    // the same name.
    app.Tap("PanelFriendMatchHistoryList/buttonBack");
    sandbox.Release(u"MatchesHistoryPortal"_s);
    sandbox.ClearFaults();
    app.SetWaitsForRequests(true);
    app.Settle();

    sandbox.Fail(u"MatchesHistoryPortal"_s, u"RDBError"_s);
    app.Tap("btnMedley");
    app.DismissMessage();
    Shoot(u"failed"_s);
}

TEST_F(Records, ComparisonCanLoadAndFailButNeverBeEmpty)
{
    OpenProfile(PlayerIdOf(u"kenji_501"_s), domain::PlayerRelationShip::Friend);
    // The hold covers one answer, the figures for the game shown first. It is released when
    // WhileHeld ends, so the picture after it shows them loaded.
    WhileHeld(u"Comparison"_s, 1, [this] {
        app.Tap("compareButton");
        app.WaitFor("PanelComparison");
        app.Advance(1s);
        ShootBeneath(u"PanelComparison"_s, u"loading"_s);
    });
    app.Advance(6s);
    Shoot();

    // Another game, tapped while its figures load.
    WhileHeld(u"Comparison"_s, 1, [this] {
        app.Tap("tglGameType[2]");
        app.Advance(1s);
        ShootBeneath(u"PanelComparison"_s, u"reloading"_s);
    });
    // Another game that fails to load: the toggles stay on the figures on show.
    sandbox.Fail(u"Comparison"_s, u"RDBError"_s);
    app.Tap("tglGameType[1]");
    app.DismissMessage();
    Shoot(u"another-game-failed"_s);
    app.SwipeDown();

    // The panel was closed above, so this failure meets a comparison with no figures on show,
    // unlike the failed toggle before it.
    sandbox.Fail(u"Comparison"_s, u"RDBError"_s);
    app.Tap("compareButton");
    app.DismissMessage();
    Shoot(u"failed"_s);
}

TEST_F(Records, PlayerProfileEditOnlyShowsTheProfileItIsHanded)
{
    // The edit panel is reached through the player's own profile, which hands over what it shows.
    Forget(ui::PlayerProfiles::Open({.Player = application::ApplicationMemoryCache::CurrentPlayer(),
                                     .RelationShip = domain::PlayerRelationShip::MySelf}));
    app.Settle();
    app.Tap("editButton");
    app.WaitFor("PanelPlayerProfileEdit");
    app.Settle();
    Shoot();

    app.Tap("facebookButton");
    Shoot(u"unlink"_s);
}

// ---- A profile's longest texts

TEST_F(Records, PlayerProfileWithTheLongestNameAndPublicId)
{
    // The id is looked up once, before the renaming. Afterwards no record has `minjun_k`, and a
    // second lookup would return 0.
    const int player = PlayerIdOf(u"minjun_k"_s);
    // Both texts are 16 characters long, the name in mixed letters and the id in the widest
    // lower-case one.
    sandbox.Control(u"changePlayer"_s,
                    {{"id", player}, {"player_name", "Maximiliansworth"}, {"kemu_id", "mmmmmmmmmmmmmmmm"}});
    OpenProfile(player, domain::PlayerRelationShip::Friend);
    Shoot(u"longest"_s);
    // The open profile keeps the player it was given, so it is closed, and OpenProfile fetches the
    // renamed one.
    app.SwipeDown();

    sandbox.Control(u"changePlayer"_s,
                    {{"id", player}, {"player_name", "渡辺健太郎一二三"}, {"kemu_id", "watanabe_kentaro"}});
    OpenProfile(player, domain::PlayerRelationShip::Friend);
    Shoot(u"longest-cjk"_s);
}

} // namespace
} // namespace kemu::test
