/*
 * Filters the signed-in user's players by board size and uses the count to tell the board
 * selection which sizes can take another player. Nothing is stored here: each call reads the user
 * afresh.
 */
#include "ui/components/players/PlayerRoster.h"

#include "application/ApplicationMemoryCache.h"
#include "ui/components/params/BoardSelectParam.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui::PlayerRoster {

using application::ApplicationMemoryCache::LoginUser;

std::vector<domain::PlayerPtr> PlayersOf(domain::BoardSize size)
{
    // `auto` makes a copy, so erasing from it leaves the user's own list whole.
    auto players = LoginUser()->Players();
    std::erase_if(players, [size](const domain::PlayerPtr& player) { return player->BoardSize != size; });
    return players;
}

bool HasRoomFor(domain::BoardSize size)
{
    // With a limit of 5, four players leave room and five do not.
    return std::ssize(PlayersOf(size)) < PlayerEntryLimit;
}

void OpenBoardSelect(domain::BoardSize preselected)
{
    // `preselected` is passed on even when that size is full; the two flags carry that.
    Forget(Panels().OpenAsync(BoardSelectParam{.User = LoginUser(),
                                               .BoardSize = preselected,
                                               .IsShowBackBtn = true,
                                               .IsCreate155Player = HasRoomFor(domain::BoardSize::Inch155),
                                               .IsCreate132Player = HasRoomFor(domain::BoardSize::Inch132)},
                              Transitions::SlideIn));
}

} // namespace kemu::ui::PlayerRoster
