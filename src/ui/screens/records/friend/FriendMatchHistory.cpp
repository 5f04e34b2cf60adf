/*
 * Shows the 01 and Cricket win and lose counts against one player and leads on to the day list of
 * a chosen game. Opening stores the player and the relationship, which the later fetch, OpenDays
 * and Back all read.
 */
#include "ui/screens/records/friend/FriendMatchHistory.h"

#include "requests/Fetch.h"
#include "requests/match/MatchHistoryRequests.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/params/PlayerProfileParam.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

void FriendMatchHistory::OnOpen(const PanelParam& param)
{
    // An opening without this panel's own parameter falls back on the player shown before, and
    // throws only if there has been none.
    if (const auto* opening = param.As<Param>()) {
        if (opening->Player != _shown) {
            // Zeroes the counts first, so that the former player's numbers are not seen under the
            // new name while the request runs.
            Bind({});
            _load->Reset();
        }
        _shown = opening->Player;
        _relationShip = opening->RelationShip;
    }
    if (!_shown) {
        throw InvalidPanelParameter();
    }
    SetPlayer({_shown});
    Reload();
}

Task<> FriendMatchHistory::GetData()
{
    // If Track gives no counts, those on show stay.
    if (const auto counts = co_await _load->Track(
            requests::FetchAsync(std::make_shared<requests::WinAndLoseCount>(_shown->ID)))) {
        Bind(*counts);
    }
}

void FriendMatchHistory::Bind(const domain::WinAndLoseData& counts)
{
    SetZeroOneWinCount(counts.ZeroOneWinCount);
    SetZeroOneLoseCount(counts.ZeroOneLoseCount);
    SetCricketWinCount(counts.CricketWinCount);
    SetCricketLoseCount(counts.CricketLoseCount);
}

void FriendMatchHistory::OpenDays(int gameType) const
{
    // The number comes from QML unchecked, so it is tested before the cast: -1 or 3 opens nothing.
    if (gameType < 0 || gameType > static_cast<int>(domain::HistoryGameType::Medley)) {
        return;
    }
    Forget(Panels().OpenAsync(
        FriendMatchHistoryListParam{.Player = _shown,
                                    .GameType = static_cast<domain::HistoryGameType>(gameType)},
        Transitions::SlideUp, PanelOpenOption::Replace));
}

void FriendMatchHistory::Back() const
{
    Forget(Panels().OpenAsGlobalAsync(PlayerProfileParam{.Player = _shown, .RelationShip = _relationShip},
                                      Transitions::SlideUp));
    Forget(Panels().BackAsync(Transitions::SlideDown, true));
}

} // namespace kemu::ui
