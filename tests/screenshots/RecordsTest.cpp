#include "Screenshots.h"
#include "application/ApplicationMemoryCache.h"
#include "application/signin/SwitchPlayerUseCase.h"
#include "requests/Fetch.h"
#include "requests/player/ProfileRequests.h"
#include "storage/CSVCountriesRepository.h"
#include "support/platform/FakeNetwork.h"
#include "support/platform/Waiting.h"
#include "ui/components/params/PlayerProfileParam.h"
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

    int PlayerIdOf(const QString& kemuId) const
    {
        for (const Json& record : sandbox.Control(u"players"_s)) {
            if (record.at("kemu_id").get<std::string>() == kemuId.toStdString()) {
                return record.at("id").get<int>();
            }
        }
        return 0;
    }

    void OpenProfile(int playerId, domain::PlayerRelationShip relationShip)
    {
        ui::PlayerProfileParam param;
        param.Player = Await(requests::FetchAsync(std::make_shared<requests::RankingPlayerDetail>(
                                 playerId, storage::CSVCountriesRepository::Create())))
                           .Player;
        param.RelationShip = relationShip;
        app.OpenAsGlobal(ui::PlayerProfileParam::PanelName, u"SlideUp"_s, std::move(param));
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

    Forget(ui::PlayerProfiles::Open({.Player = application::ApplicationMemoryCache::CurrentPlayer(),
                                     .RelationShip = domain::PlayerRelationShip::MySelf}));
    app.Settle();
    Shoot(u"own"_s);

    OpenProfile(PlayerWhoNeverPlayed, domain::PlayerRelationShip::None);
    Shoot(u"blank"_s);
}

TEST_F(Records, PlayerProfileLoading)
{
    sandbox.Hold(u"GetPlayerProfile"_s);
    app.SetWaitsForRequests(false);
    OpenProfile(PlayerWhoNeverPlayed + 1, domain::PlayerRelationShip::Friend);
    app.Advance(1s);
    Shoot(u"loading"_s);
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
    sandbox.Release(u"MatchesHistoryPortal"_s);
    sandbox.ClearFaults();
    app.SetWaitsForRequests(true);
    app.Tap("buttonBack");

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

    app.SwipeDown();
    app.Tap("tabZeroOne");
    app.Settle();
    app.Tap("day[0]/buttonDay");
    app.Tap("day[0]/match[0]");
    app.WaitFor("PanelMatchHistoryDetail");
    app.Settle();
    Shoot();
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
    app.SwipeDown();
    app.WaitFor("PanelPlayerProfile");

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
    app.Tap("compareButton");
    app.WaitFor("PanelComparison");
    app.Settle();
    app.Advance(6s);
    Shoot();

    sandbox.Hold(u"Comparison"_s);
    app.SetWaitsForRequests(false);
    app.Tap("tglGameType[2]");
    app.Advance(1s);
    Shoot(u"loading"_s);
    sandbox.Release(u"Comparison"_s);
    sandbox.ClearFaults();
    app.SetWaitsForRequests(true);
    app.Settle();
    app.SwipeDown();

    sandbox.Fail(u"Comparison"_s, u"RDBError"_s);
    app.Tap("compareButton");
    app.DismissMessage();
    Shoot(u"failed"_s);
}

TEST_F(Records, PlayerProfileEditOnlyShowsTheProfileItIsHanded)
{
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

} // namespace
} // namespace kemu::test
