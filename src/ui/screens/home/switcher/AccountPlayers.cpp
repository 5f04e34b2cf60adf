#include "ui/screens/home/switcher/AccountPlayers.h"

#include "application/ApplicationMemoryCache.h"
#include "application/signin/SwitchPlayerUseCase.h"
#include "ui/components/params/BoardSelectParam.h"
#include "ui/navigation/PanelManager.h"
#include "ui/screens/home/friends/DashBoardFriendList.h"

namespace kemu::ui::AccountPlayers {

namespace Cache = application::ApplicationMemoryCache;
using enum domain::BoardSize;

std::vector<PlayerSlot> SlotsOf(domain::BoardSize size)
{
    std::vector<PlayerSlot> rows;
    for (const domain::PlayerPtr& player : Cache::LoginUser()->Players()) {
        if (player->BoardSize == size) {
            const bool isCurrent = player->ID == Cache::FindCurrentPlayerId();
            rows.push_back({.Player = {isCurrent ? Cache::CurrentPlayer() : player}, .IsCurrent = isCurrent});
        }
    }
    return rows;
}

int TabOf(const domain::Player& player)
{
    return player.Is155Player() ? 0 : 1;
}

bool HasRoomFor(domain::BoardSize size)
{
    return std::ssize(SlotsOf(size)) < PlayerEntryLimit;
}

void SwitchTo(const domain::Player& player)
{
    application::SwitchPlayerUseCase::SwitchTo(player.ID);
    DashBoardFriendList::RequestReload();
}

void OpenBoardSelect(domain::BoardSize preselected)
{
    Forget(Panels().OpenAsync(u"PanelBoardSelect"_s, u"SlideIn"_s,
                              BoardSelectParam{.User = Cache::LoginUser(),
                                               .BoardSize = preselected,
                                               .IsShowBackBtn = true,
                                               .IsCreate155Player = HasRoomFor(Inch155),
                                               .IsCreate132Player = HasRoomFor(Inch132)}));
}

} // namespace kemu::ui::AccountPlayers
