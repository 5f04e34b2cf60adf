#pragma once

#include "ui/components/params/PanelNames.h"
#include "ui/components/rank/PlayerDetailRankModel.h"
#include "ui/navigation/Panel.h"
#include "ui/screens/home/friends/DashBoardFriendList.h"
#include "ui/screens/home/menu/SlideMenuModel.h"
#include "ui/screens/home/switcher/PlayerSettingModel.h"

namespace kemu::ui {

/// The home screen: the current player with ranks and friends, and the way to everything else.
class PanelDashBoard : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::PlayerDetailRankModel* playerDetailRank READ PlayerDetailRank CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::DashBoardFriendList* friendList READ FriendList CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SlideMenuModel* slideMenu READ SlideMenu CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::PlayerSettingModel* playerSetting READ PlayerSetting CONSTANT FINAL)
    KEMU_PROPERTY(kemu::ui::PlayerValue, player, Player)

public:
    static constexpr auto PanelName = PanelNames::DashBoard;
    static constexpr qreal PullDownThreshold = 20;

    void Bind(const domain::PlayerPtr& player);

    /// Fetches the current player and the friends again.
    Task<> GetPlayData();

    /// Whether there is news that this phone has not shown, which then counts as shown. Never fails.
    static Task<bool> GetNewsData();

    /// Is told how far the page is pulled down, whenever that changes. One pull is one refresh.
    Q_INVOKABLE void PullDown(qreal distance);

    Q_INVOKABLE static void ShowNews();
    Q_INVOKABLE static void ToQRScan();
    Q_INVOKABLE static void ToFriendList();
    Q_INVOKABLE static void ToMessages();
    Q_INVOKABLE static void ToPlayerSearch();
    Q_INVOKABLE static void ToRanking();
    Q_INVOKABLE static void ToMatchHistory();
    Q_INVOKABLE static void ToPlayData();
    Q_INVOKABLE static void ToCustomize();
    /// Brings the coin balance up to date first.
    Q_INVOKABLE static void ToItemShop();

    PlayerDetailRankModel* PlayerDetailRank() const { return _playerDetailRank.get(); }
    DashBoardFriendList* FriendList() const { return _friendList.get(); }
    SlideMenuModel* SlideMenu() const { return _slideMenu.get(); }
    PlayerSettingModel* PlayerSetting() const { return _playerSetting.get(); }

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;
    void OnShown() override;
    void OnFirstShown() override;

private:
    void OnPlayerSwitched();
    void OnCurrentPlayerChanged();
    Task<> ShowNewsIfDue();

    std::shared_ptr<PlayerDetailRankModel> _playerDetailRank = MakeViewModel<PlayerDetailRankModel>();
    std::shared_ptr<DashBoardFriendList> _friendList = MakeViewModel<DashBoardFriendList>();
    std::shared_ptr<SlideMenuModel> _slideMenu = MakeViewModel<SlideMenuModel>();
    std::shared_ptr<PlayerSettingModel> _playerSetting = MakeViewModel<PlayerSettingModel>();
    bool _isPulledDown = false;
    bool _isUpdatePlayer = false;
    Subscription _currentPlayerChanged;
};

} // namespace kemu::ui
