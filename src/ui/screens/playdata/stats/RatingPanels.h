#pragma once

#include "domain/analysis/Activity.h"
#include "domain/analysis/CricketAnalysis.h"
#include "domain/analysis/ZeroOneAnalysis.h"
#include "domain/rank/Latest30GamesStats.h"
#include "domain/rank/RankTable.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/components/rank/PlayerRankCircleModel.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/screens/playdata/activity/ActivityChart.h"
#include "ui/screens/playdata/charts/LineChartModel.h"

namespace kemu::ui {

/// A statistics screen of the current player on their stats scale: a rating with its rank ring, the gap
/// to the top of that rank, and what the screen loads besides. Each opening reads the player and the scale
/// again and reloads.
class RatingPanel : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::PlayerRankCircleModel* rankCircle READ RankCircle CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)
    KEMU_PROPERTY(QString, value, Value)
    /// The name of the figure on this scale, such as "PPR" or "PPD".
    KEMU_PROPERTY(QString, valueTitle, ValueTitle)
    /// How far the figure is from the top of its rank.
    KEMU_PROPERTY(QString, nextLevDifference, NextLevDifference)
    KEMU_PROPERTY(bool, is100, Is100)

public:
    /// The figure of one scale and the rank row that holds it.
    struct Figure
    {
        domain::Rank Rank;
        float Value;
        QString Text;
        QString Title;
        /// The `Max` of the figure's range in its rank row.
        float RowMax;
    };

    /// "0.00" at the top rank, which has no limit; otherwise the distance to `RowMax`, never below 0.
    static QString Gap(float value, float rowMax);

    Q_INVOKABLE static void Back();
    Q_INVOKABLE void OpenCalendar() const;
    Q_INVOKABLE void Reload() { Forget(LoadAsync()); }

    PlayerRankCircleModel* RankCircle() const { return _rankCircle.get(); }
    LoadStatus* Load() const { return _load.get(); }

protected:
    explicit RatingPanel(std::shared_ptr<PlayerRankCircleModel> rankCircle, domain::CalendarType calendar);

    void OnOpen(const PanelParam& param) override;

    virtual Figure Read(const domain::Player& player, domain::StatsType scale) const = 0;
    virtual Task<> LoadAsync() = 0;

    domain::StatsType Scale() const { return _statsType; }
    const domain::PlayerPtr& CurrentPlayer() const { return _player; }

    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();

private:
    std::shared_ptr<PlayerRankCircleModel> _rankCircle;
    domain::CalendarType _calendar;
    domain::PlayerPtr _player;
    domain::StatsType _statsType = domain::StatsType::Use80;
};

/// The 01 rating with today's 01 games.
class Panel01Game : public kemu::ui::RatingPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::ActivityChart* activityChart READ Chart CONSTANT FINAL)

public:
    static constexpr auto PanelName = "Panel01Game"_L1;

    Panel01Game();

    Q_INVOKABLE static void OpenLatest30();
    Q_INVOKABLE void OpenAnalysis() const;

    ActivityChart* Chart() const { return _activityChart.get(); }

protected:
    Figure Read(const domain::Player& player, domain::StatsType scale) const override;
    Task<> LoadAsync() override;
    void OnHidden() override;

private:
    std::shared_ptr<ActivityChart> _activityChart = MakeViewModel<ActivityChart>();
};

/// The Cricket rating with today's Cricket games.
class PanelCricket : public kemu::ui::RatingPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::ActivityChart* activityChart READ Chart CONSTANT FINAL)

public:
    static constexpr auto PanelName = "PanelCricket"_L1;

    PanelCricket();

    Q_INVOKABLE static void OpenLatest30();
    Q_INVOKABLE void OpenAnalysis() const;

    ActivityChart* Chart() const { return _activityChart.get(); }

protected:
    Figure Read(const domain::Player& player, domain::StatsType scale) const override;
    Task<> LoadAsync() override;
    void OnHidden() override;

private:
    std::shared_ptr<ActivityChart> _activityChart = MakeViewModel<ActivityChart>();
    domain::CricketPortal _cricketPortal;
};

/// The overall rating with the player, and the 01 and Cricket figures of the latest 30 games as charts.
class PanelRating : public kemu::ui::RatingPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::LineChartModel* zeroOneChart READ ZeroOneChart CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::LineChartModel* cricketChart READ CricketChart CONSTANT FINAL)
    KEMU_PROPERTY(kemu::ui::PlayerValue, player, Player)
    KEMU_PROPERTY(QString, zeroOneAverage, ZeroOneAverage)
    KEMU_PROPERTY(QString, zeroOneTitle, ZeroOneTitle)
    KEMU_PROPERTY(QString, cricketAverage, CricketAverage)
    KEMU_PROPERTY(QString, cricketTitle, CricketTitle)

public:
    static constexpr auto PanelName = "PanelRating"_L1;

    PanelRating();

    Q_INVOKABLE static void OpenRankList();

    LineChartModel* ZeroOneChart() const { return _zeroOneChart.get(); }
    LineChartModel* CricketChart() const { return _cricketChart.get(); }

    void Bind(const domain::LatestOverall30GamesStats& stats);

protected:
    void OnOpen(const PanelParam& param) override;
    Figure Read(const domain::Player& player, domain::StatsType scale) const override;
    Task<> LoadAsync() override;

private:
    std::shared_ptr<LineChartModel> _zeroOneChart = MakeViewModel<LineChartModel>();
    std::shared_ptr<LineChartModel> _cricketChart = MakeViewModel<LineChartModel>();
    int _playerId = 0;
};

} // namespace kemu::ui
