/*
 * Feeds one list of players, held by `_pages`, from whichever of three requests the tab selects.
 * Tab and search text are shared state: FetchPage reads them when a page is loaded, so they are
 * set before a load starts. An opening, a new tab or a relationship changed in a profile clears
 * the list and starts at page 1, while a search, a reload or a follow change made here keeps the
 * page number.
 */
#include "ui/screens/community/friends/PanelFriend.h"

#include "application/ApplicationMemoryCache.h"
#include "foundation/localization/LabelKeys.h"
#include "foundation/localization/MessageKeys.h"
#include "requests/Fetch.h"
#include "requests/social/RelationshipRequests.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/players/PlayerProfiles.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

namespace Cache = application::ApplicationMemoryCache;
using domain::PlayerRelationShip;

PanelFriend::PanelFriend()
{
    _pages->FetchPage = [this](std::optional<QString> cursor, std::stop_token token) {
        return FetchPage(std::move(cursor), std::move(token));
    };
}

PlayerRelationShip PanelFriend::TabRelationShip() const
{
    switch (Tab()) {
    case FollowerTab:
        return PlayerRelationShip::Follower;
    case FollowingTab:
        return PlayerRelationShip::Following;
    default:
        return PlayerRelationShip::Friend;
    }
}

void PanelFriend::OnOpen(const PanelParam& param)
{
    // Opened without its own kind of param, the panel starts with an empty search.
    const auto* opened = param.As<Param>();
    SetSearchString(opened ? opened->SearchString : QString());
    ClearAndLoad();
}

void PanelFriend::OnClose()
{
    _pages->Cancel();
}

void PanelFriend::SelectTab(int tab)
{
    // A tap on the tab in force does not reload, and numbers outside 0 to 2 are ignored; the check
    // relies on FriendTab being the lowest and FollowingTab the highest.
    if (tab == Tab() || tab < FriendTab || tab > FollowingTab) {
        return;
    }
    SetTab(tab);
    ClearAndLoad();
}

void PanelFriend::SearchKeyword(const QString& text)
{
    SetSearchString(text);
    Forget(_pages->ReloadAsync());
}

void PanelFriend::Reload()
{
    Forget(_pages->ReloadAsync());
}

void PanelFriend::ClearAndLoad()
{
    // Clear stops the loads under way and renews the stop source, from which LoadAsync takes its
    // token; the other way round, the new load would be cancelled.
    _pages->Clear();
    Forget(_pages->LoadAsync(1));
}

// The request is built at the call, so a later change of tab or search does not alter it. The
// cursor is the number of players to skip: none for page 1, "40" for page 3 at 20 a page.
Task<requests::PlayerPage> PanelFriend::FetchPage(std::optional<QString> cursor, std::stop_token token) const
{
    const int self = Cache::CurrentPlayer()->ID;
    const std::optional<QString> search = SearchString();
    constexpr int count = PlayerPages::OnePageNum;
    switch (Tab()) {
    case FollowerTab:
        return requests::FetchAsync(std::make_shared<requests::FetchFollowersNextPage>(
                                        self, search, count, _countriesRepository, cursor),
                                    std::move(token));
    case FollowingTab:
        return requests::FetchAsync(std::make_shared<requests::FetchFollowsNextPage>(
                                        self, search, count, _countriesRepository, cursor),
                                    std::move(token));
    default:
        return requests::FetchAsync(std::make_shared<requests::FetchFriendsNextPage>(
                                        self, search, count, _countriesRepository, cursor),
                                    std::move(token));
    }
}

void PanelFriend::OpenPlayer(const PlayerValue& player)
{
    if (!player.Player) {
        return;
    }
    Forget(
        PlayerProfiles::Open({.Player = player.Player,
                              .RelationShip = TabRelationShip(),
                              .OnRelationShipChanged = Callback(this, &PanelFriend::OnRelationShipChanged)}));
}

void PanelFriend::OnRelationShipChanged(int /*playerId*/, PlayerRelationShip /*relationShip*/)
{
    // The player may no longer belong in this tab, so the list starts over whatever the new
    // relationship is.
    ClearAndLoad();
}

void PanelFriend::ChangeFollow(const PlayerValue& player)
{
    if (!player.Player) {
        return;
    }
    if (TabRelationShip() == PlayerRelationShip::Follower) {
        Forget(FollowAsync(player.Player, true));
        return;
    }
    // The player of the tapped row, whatever the row shows by the time the player agrees.
    const auto unfollow = [confirmed = Callback(this, &PanelFriend::UnFollowConfirmed),
                           target = player.Player] { confirmed(target); };
    // Only the question differs; on agreement both tabs send the same UnFollow.
    const QString& key = TabRelationShip() == PlayerRelationShip::Friend
                             ? LocalizeKey::Message::YesOrNotUnfriending
                             : LocalizeKey::Message::YesOrNotUnfollowing;
    Forget(PanelUtility::OpenSelectMessageModal(LocalizedString::Get(Table::Message, key),
                                                {Table::Label, LocalizeKey::Label::OK},
                                                {Table::Label, LocalizeKey::Label::Cancel}, unfollow));
}

void PanelFriend::UnFollowConfirmed(const domain::PlayerPtr& player)
{
    Forget(FollowAsync(player, false));
}

// Takes the player by value, since the coroutine can outlive the reference that its caller holds.
Task<> PanelFriend::FollowAsync(domain::PlayerPtr player, bool follows)
{
    {
        // The inner block ends the loading scope before the list reloads, and also when the
        // request throws, in which case no reload follows.
        const PanelUtility::LoadingScope loading;
        const int self = Cache::CurrentPlayer()->ID;
        if (follows) {
            co_await requests::FetchAsync(std::make_shared<requests::Follow>(self, player->ID));
        } else {
            co_await requests::FetchAsync(std::make_shared<requests::UnFollow>(self, player->ID));
        }
    }
    co_await _pages->ReloadAsync();
}

void PanelFriend::Back()
{
    Forget(Panels().BackAsync(QString(Transitions::SlideOut), true));
}

} // namespace kemu::ui
