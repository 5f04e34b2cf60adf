#pragma once

#include "ui/components/params/RecordsParams.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/screens/records/history/MatchHistoryRows.h"

#include <stop_token>

namespace kemu::ui {

/// The days on which the current player met one other player in one game, newest first: one chain of at most
/// `MaxRequests` day requests, without paging or cache. Back ends the chain in silence.
class PanelFriendMatchHistoryList : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::RowModelBase* days READ Days CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)
    KEMU_PROPERTY(QString, title, Title)

public:
    using Param = FriendMatchHistoryListParam;
    static constexpr auto PanelName = Param::PanelName;
    static constexpr int MaxRequests = 30;

    RowModelBase* Days() { return &_days; }
    LoadStatus* Load() const { return _load.get(); }

    /// Opens or closes a day; several may be open.
    Q_INVOKABLE void ItemClick(int dataIndex) { Forget(ItemClickAsync(dataIndex)); }
    Q_INVOKABLE void OpenMatch(const QString& matchId) { Forget(GetMatchData(matchId)); }
    Q_INVOKABLE void Retry();
    Q_INVOKABLE void Back();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    Task<> GetData(std::stop_token token);
    /// Asks for one day after another, from now back, and shows each day with matches as it comes; gives the
    /// number of days on show.
    Task<int> LoadDays(std::stop_token token);
    Task<> ItemClickAsync(int dataIndex);
    Task<> GetMatchData(QString matchId);
    void Show(std::vector<MatchHistoryDayRow> rows);

    RowModel<MatchHistoryDayRow> _days;
    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
    domain::PlayerPtr _shown;
    domain::HistoryGameType _gameType = domain::HistoryGameType::ZeroOne;
    std::stop_source _chain;
};

} // namespace kemu::ui
