#pragma once

#include "domain/match/MatchSummaries.h"
#include "ui/components/params/RecordsParams.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"

namespace kemu::ui {

/// The current player's wins and losses against one other player, with the ways to their days of each game.
class FriendMatchHistory : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)
    KEMU_PROPERTY(kemu::ui::PlayerValue, player, Player)
    KEMU_PROPERTY(int, zeroOneWinCount, ZeroOneWinCount)
    KEMU_PROPERTY(int, zeroOneLoseCount, ZeroOneLoseCount)
    KEMU_PROPERTY(int, cricketWinCount, CricketWinCount)
    KEMU_PROPERTY(int, cricketLoseCount, CricketLoseCount)

public:
    using Param = FriendMatchHistoryParam;
    static constexpr auto PanelName = Param::PanelName;

    LoadStatus* Load() const { return _load.get(); }

    /// 0 for 01, 1 for Cricket and 2 for Medley.
    Q_INVOKABLE void OpenDays(int gameType) const;
    Q_INVOKABLE void Reload() { Forget(GetData()); }
    /// Returns to the profile, with the relationship that it last showed.
    Q_INVOKABLE void Back() const;

protected:
    void OnOpen(const PanelParam& param) override;

private:
    Task<> GetData();
    void Bind(const domain::WinAndLoseData& counts);

    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
    domain::PlayerPtr _shown;
    domain::PlayerRelationShip _relationShip = domain::PlayerRelationShip::Friend;
};

} // namespace kemu::ui
