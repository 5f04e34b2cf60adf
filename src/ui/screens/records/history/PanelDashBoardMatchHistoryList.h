#pragma once

#include "domain/match/IMatchesHistoryPortalRepository.h"
#include "platform/Event.h"
#include "platform/Task.h"
#include "ui/components/params/MatchHistoryListParam.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/screens/records/history/MatchHistoryRows.h"

#include <map>
#include <set>

namespace kemu::ui {

/// The current player's days of one game, newest first, loaded ten days at a time by a chain of one request a
/// day. Days stay in the day cache for the process; a chain outlives the screen and fills the cache until its
/// batch ends, the history has no older day, a request fails or the current player changes.
class PanelDashBoardMatchHistoryList : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::RowModelBase* days READ Days CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)
    // 0 for 01, 1 for Cricket and 2 for Medley, as `domain::HistoryGameType`.
    KEMU_PROPERTY(int, gameType, GameType)
    KEMU_PROPERTY(QString, title, Title)
    // No network, and nothing held to show.
    KEMU_PROPERTY(bool, offline, Offline)

public:
    using Param = MatchHistoryListParam;
    static constexpr auto PanelName = Param::PanelName;
    static constexpr int MaxCheckNum = 10;
    static constexpr float PullToRefreshThreshold = 50;
    static constexpr float PullToLoadNextThreshold = 100;

    PanelDashBoardMatchHistoryList();

    RowModelBase* Days() { return &_days; }
    LoadStatus* Load() const { return _load.get(); }

    /// A tap on a tab; the tab on show does nothing.
    Q_INVOKABLE void SelectTab(int gameType);
    /// Opens a closed day and closes the open one, or closes an open day.
    Q_INVOKABLE void ItemClick(int dataIndex) { Forget(ItemClickAsync(dataIndex)); }
    /// The end of a drag, with how far the list was pulled past its top and past its end.
    Q_INVOKABLE void OnEndDrag(qreal pastTop, qreal pastEnd);
    Q_INVOKABLE void OpenMatch(const QString& matchId) { Forget(GetMatchData(matchId)); }
    Q_INVOKABLE void Retry();
    Q_INVOKABLE void Back();

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;

private:
    using HistoryType = domain::HistoryGameType;

    /// One chain of day requests; `start` is the stored date that it took, put back if its day never came.
    Task<> GetData(HistoryType type, std::optional<DateTime> time, bool isFirst,
                   std::optional<DateTime> start = {});
    Task<> InitItemList();
    Task<> Reload(HistoryType type);
    Task<> LoadNextBatch();
    Task<> Refresh();
    Task<> ItemClickAsync(int dataIndex);
    Task<> GetMatchData(QString matchId);
    void ShowOpenDay(std::vector<MatchHistoryDayRow> rows);
    HistoryType Shown() const { return static_cast<HistoryType>(GameType()); }
    void OnPlayerChanged();

    RowModel<MatchHistoryDayRow> _days;
    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
    std::shared_ptr<domain::IMatchesHistoryPortalRepository> _cache;
    /// Days of each type stored during its current batch.
    std::map<HistoryType, int> _checkIds;
    /// The types whose chain is running.
    std::set<HistoryType> _chains;
    /// The open day, by its date, which outlives a reload.
    std::optional<DateTime> _openDay;
    /// Counts changes of the current player: a chain of an earlier one stops.
    int _generation = 0;
    Subscription _playerChanged;
};

} // namespace kemu::ui
