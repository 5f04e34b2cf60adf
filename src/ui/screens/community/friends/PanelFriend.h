#pragma once

#include "domain/social/PlayerRelationShip.h"
#include "storage/CSVCountriesRepository.h"
#include "ui/components/params/CommunityParams.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/navigation/Panel.h"
#include "ui/screens/community/paging/PlayerPages.h"

namespace kemu::ui {

/// The current player's friends, followers and the players they follow, in three tabs, 20 a page. A
/// follower can be followed back, a friend or a followed player unfollowed.
class PanelFriend : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::PlayerPages* pages READ Pages CONSTANT FINAL)
    /// One of `Tabs`.
    KEMU_PROPERTY(int, tab, Tab)
    KEMU_PROPERTY(QString, searchString, SearchString)

public:
    using Param = FriendParam;
    static constexpr auto PanelName = Param::PanelName;

    enum Tabs
    {
        FriendTab = 0,
        FollowerTab = 1,
        FollowingTab = 2,
    };
    Q_ENUM(Tabs)

    PanelFriend();

    PlayerPages* Pages() const { return _pages.get(); }

    /// What the players of the tab are to the current player.
    domain::PlayerRelationShip TabRelationShip() const;

    /// Ends the loads of the tab left, in silence, and shows page 1 of the other.
    Q_INVOKABLE void SelectTab(int tab);
    /// The page shown, of this search, even the one in force: the page number and the page count stay, and
    /// the page shown stays until the new one has arrived.
    Q_INVOKABLE void SearchKeyword(const QString& text);
    Q_INVOKABLE void OpenPlayer(const kemu::ui::PlayerValue& player);
    /// Follows a follower back; asks before unfollowing anybody else.
    Q_INVOKABLE void ChangeFollow(const kemu::ui::PlayerValue& player);
    Q_INVOKABLE void Reload();
    Q_INVOKABLE static void Back();

protected:
    void OnOpen(const PanelParam& param) override;
    void OnClose() override;

private:
    Task<requests::PlayerPage> FetchPage(std::optional<QString> cursor, std::stop_token token) const;
    void ClearAndLoad();
    void OnRelationShipChanged(int playerId, domain::PlayerRelationShip relationShip);
    void UnFollowConfirmed(const domain::PlayerPtr& player);
    Task<> FollowAsync(domain::PlayerPtr player, bool follows);

    std::shared_ptr<PlayerPages> _pages = MakeViewModel<PlayerPages>();
    domain::CountriesRepositoryPtr _countriesRepository = storage::CSVCountriesRepository::Create();
};

} // namespace kemu::ui
