/*
 * Runs the home screen around the current player held in the memory cache. Refreshing goes through
 * that cache: a request is awaited, then Bind hands the cached player to the property and the rank
 * model, while the friend list loads by itself. A pull, a player switch and an icon update all end
 * in GetPlayData. Opening and showing the screen bind again, and the first showing also checks for
 * news. The navigation methods start their work without waiting for it.
 */
#include "ui/screens/home/dashboard/PanelDashBoard.h"

#include "application/ApplicationMemoryCache.h"
#include "application/SessionEvents.h"
#include "requests/Fetch.h"
#include "requests/account/UserRequests.h"
#include "requests/player/PlayerRequests.h"
#include "requests/social/GetInAppInformationListByUser.h"
#include "storage/CSVCountriesRepository.h"
#include "storage/preferences/InMemoryNewsRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/params/CommunityParams.h"
#include "ui/components/params/MatchHistoryListParam.h"
#include "ui/components/params/QRScanParam.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/home/news/PanelNews.h"
#include "ui/screens/home/qr/Panel_QRScan.h"
#include "usecases/account/UserUseCase.h"

#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace kemu::ui {
namespace {

namespace Cache = application::ApplicationMemoryCache;

void SlideIn(QString panelName)
{
    Forget(Panels().OpenAsync(std::move(panelName), Transitions::SlideIn));
}

template <NamedPanelParam Param>
void SlideIn(Param param)
{
    Forget(Panels().OpenAsync(std::move(param), Transitions::SlideIn));
}

Task<> OpenItemShop()
{
    // The loading scope lasts until the shop has opened, so it covers both the coin request and
    // the opening.
    const PanelUtility::LoadingScope loading;
    const domain::UserPtr user = Cache::LoginUser();
    // The result is not used here; the wait is what matters, as the shop opens after the balance
    // request is done. An exception ends the task at this point and the shop stays closed.
    co_await std::make_shared<usecases::UserUseCase>(user, storage::PpUserSessionRepository::Create())
        ->GetUserCoin(std::make_shared<requests::GetUserCoin>(user->UserId));
    co_await Panels().OpenAsync(PanelNames::ItemShopMenu, Transitions::SlideIn);
}

} // namespace

void PanelDashBoard::Bind(const domain::PlayerPtr& player)
{
    SetPlayer({player});
    _playerDetailRank->Bind(player);
}

Task<> PanelDashBoard::GetPlayData()
{
    // Runs on an exception too. Otherwise one failed refresh would leave the flag set, and
    // PullDown would ignore pulls until the screen is opened again.
    const auto allowNextPull = qScopeGuard([this] { _isUpdatePlayer = false; });
    {
        // The inner block ends this loading scope before the friend list starts its load, which
        // has a scope of its own.
        const PanelUtility::LoadingScope loading;
        co_await requests::FetchAsync(
            std::make_shared<requests::UpdateCurrentPlayer>(storage::CSVCountriesRepository::Create()));
    }
    // Read from the cache after the wait, since the player may have been replaced by then. If the
    // request throws, this is skipped and the screen keeps what it showed.
    Bind(Cache::CurrentPlayer());
    _friendList->RefreshFriendList();
}

Task<bool> PanelDashBoard::GetNewsData()
{
    try {
        const auto news =
            co_await requests::FetchAsync(std::make_shared<requests::GetInAppInformationListByUser>());
        // Sized up front because transform writes into existing elements; with no news the list of
        // ids is empty.
        std::vector<int> ids(news.size());
        std::ranges::transform(news, ids.begin(), &domain::News::Id);
        co_return storage::InMemoryNewsRepository::RememberIfNew(ids);
    } catch (...) {
        Console::Write(LogType::Error,
                       u"GetServerData error: "_s + ExceptionMessage(std::current_exception()));
        // A failure counts as no news, so the caller needs no handling of its own and no popup
        // opens.
        co_return false;
    }
}

void PanelDashBoard::PullDown(qreal distance)
{
    // Two limits keep a trembling finger from refreshing twice: a pull begins above 20 but ends at
    // 0. For the distances 25, 10, 22, 0, 21 the first starts a refresh, 10 and 22 still belong to
    // that pull, 0 ends it, and 21 starts another if the first refresh is done.
    const bool wasPulledDown =
        std::exchange(_isPulledDown, distance > (_isPulledDown ? 0 : PullDownThreshold));
    if (_isPulledDown && !wasPulledDown && !_isUpdatePlayer) {
        _isUpdatePlayer = true;
        Forget(GetPlayData());
    }
}

void PanelDashBoard::ShowNews()
{
    Forget(Panels().OpenAsync(PanelNews::PanelName, Transitions::Popup));
}

void PanelDashBoard::ToQRScan()
{
    Forget(Panels().OpenAsync(QRScanParam{.User = Cache::LoginUser()}, Panel_QRScan::SlideInAnimationName));
}

void PanelDashBoard::ToFriendList()
{
    SlideIn(FriendParam());
}

void PanelDashBoard::ToMessages()
{
    SlideIn(PanelNames::ChatRoomList);
}

void PanelDashBoard::ToPlayerSearch()
{
    SlideIn(PanelNames::PlayerSearch);
}

void PanelDashBoard::ToRanking()
{
    SlideIn(PanelNames::RankingList);
}

void PanelDashBoard::ToMatchHistory()
{
    SlideIn(MatchHistoryListParam{.GameType = domain::HistoryGameType::ZeroOne});
}

void PanelDashBoard::ToPlayData()
{
    SlideIn(PanelNames::PlayData);
}

void PanelDashBoard::ToCustomize()
{
    SlideIn(PanelNames::CustomizeMenu);
}

void PanelDashBoard::ToItemShop()
{
    Forget(OpenItemShop());
}

void PanelDashBoard::OnCreated()
{
    _playerSetting->SetLifetime(Lifetime());
    _playerSetting->SwitchPlayerDelegate = Callback(this, &PanelDashBoard::OnPlayerSwitched);
    _playerSetting->UpdatePlayerIconDelegate = Callback(this, &PanelDashBoard::GetPlayData);
    _currentPlayerChanged = application::SessionEvents::Instance().CurrentPlayerChanged.Subscribe(
        Callback(this, &PanelDashBoard::OnCurrentPlayerChanged));
}

void PanelDashBoard::OnOpen(const PanelParam& /*param*/)
{
    _isUpdatePlayer = false;
    Bind(Cache::CurrentPlayer());
    // OnShown asks the same again. The first call clears the reasons for reloading, so the second
    // does nothing unless a new one has come up in between.
    _friendList->ReloadIfOutdated();
}

void PanelDashBoard::OnShown()
{
    // Going back need not open the screen again, yet the player may have changed meanwhile.
    if (const domain::PlayerPtr current = Cache::CurrentPlayer(); current != _player.Player) {
        Bind(current);
    }
    _friendList->ReloadIfOutdated();
}

void PanelDashBoard::OnFirstShown()
{
    Forget(ShowNewsIfDue());
}

// The former player goes at once, whatever becomes of the refresh.
void PanelDashBoard::OnPlayerSwitched()
{
    Bind(Cache::CurrentPlayer());
    _friendList->ReloadIfOutdated();
    // Once the player has been fetched, this loads the friends again, which supersedes the load
    // that the line above may have started.
    Forget(GetPlayData());
}

// Whoever arrives from elsewhere with another player finds a fresh home screen.
void PanelDashBoard::OnCurrentPlayerChanged()
{
    // While this screen is active the menus stay as they are, so a switch made from its own player
    // setting does not close them.
    if (!IsActive()) {
        _slideMenu->Hide();
        _playerSetting->Hide();
    }
}

Task<> PanelDashBoard::ShowNewsIfDue()
{
    if (co_await GetNewsData()) {
        ShowNews();
    }
}

} // namespace kemu::ui
