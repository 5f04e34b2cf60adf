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
#include "usecases/account/UserUseCase.h"

#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace kemu::ui {
namespace {

namespace Cache = application::ApplicationMemoryCache;

void SlideIn(QString panelName, PanelParam param = {})
{
    Forget(Panels().OpenAsync(std::move(panelName), u"SlideIn"_s, std::move(param)));
}

Task<> OpenItemShop()
{
    const PanelUtility::LoadingScope loading;
    const domain::UserPtr user = Cache::LoginUser();
    co_await std::make_shared<usecases::UserUseCase>(user, storage::PpUserSessionRepository::Create())
        ->GetUserCoin(std::make_shared<requests::GetUserCoin>(user->UserId));
    co_await Panels().OpenAsync(u"PanelItemShopMenu"_s, u"SlideIn"_s);
}

} // namespace

void PanelDashBoard::Bind(const domain::PlayerPtr& player)
{
    SetPlayer({player});
    _playerDetailRank->Bind(player);
}

Task<> PanelDashBoard::GetPlayData()
{
    const auto allowNextPull = qScopeGuard([this] { _isUpdatePlayer = false; });
    {
        const PanelUtility::LoadingScope loading;
        co_await requests::FetchAsync(
            std::make_shared<requests::UpdateCurrentPlayer>(storage::CSVCountriesRepository::Create()));
    }
    Bind(Cache::CurrentPlayer());
    _friendList->RefreshFriendList();
}

Task<bool> PanelDashBoard::GetNewsData()
{
    try {
        const auto news =
            co_await requests::FetchAsync(std::make_shared<requests::GetInAppInformationListByUser>());
        std::vector<int> ids(news.size());
        std::ranges::transform(news, ids.begin(), &domain::News::Id);
        co_return storage::InMemoryNewsRepository::RememberIfNew(ids);
    } catch (...) {
        Console::Write(LogType::Error,
                       u"GetServerData error: "_s + ExceptionMessage(std::current_exception()));
        co_return false;
    }
}

void PanelDashBoard::PullDown(qreal distance)
{
    const bool wasPulledDown =
        std::exchange(_isPulledDown, distance > (_isPulledDown ? 0 : PullDownThreshold));
    if (_isPulledDown && !wasPulledDown && !_isUpdatePlayer) {
        _isUpdatePlayer = true;
        Forget(GetPlayData());
    }
}

void PanelDashBoard::ShowNews()
{
    Forget(Panels().OpenAsync(u"PanelNews"_s, u"PopUp"_s));
}

void PanelDashBoard::ToQRScan()
{
    Forget(Panels().OpenAsync(u"Panel_QRScan"_s, u"SlideInQR"_s, QRScanParam{.User = Cache::LoginUser()}));
}

void PanelDashBoard::ToFriendList()
{
    SlideIn(u"PanelFriend"_s, FriendParam());
}

void PanelDashBoard::ToMessages()
{
    SlideIn(u"PanelChatRoomList"_s);
}

void PanelDashBoard::ToPlayerSearch()
{
    SlideIn(u"PanelPlayerSearch"_s);
}

void PanelDashBoard::ToRanking()
{
    SlideIn(u"PanelRankingList"_s);
}

void PanelDashBoard::ToMatchHistory()
{
    SlideIn(u"PanelDashBoardMatchHistoryList"_s,
            MatchHistoryListParam{.GameType = domain::HistoryGameType::ZeroOne});
}

void PanelDashBoard::ToPlayData()
{
    SlideIn(u"PanelPlayData"_s);
}

void PanelDashBoard::ToCustomize()
{
    SlideIn(u"PanelCustomizeMenu"_s);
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
    Forget(GetPlayData());
}

// Whoever arrives from elsewhere with another player finds a fresh home screen.
void PanelDashBoard::OnCurrentPlayerChanged()
{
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
