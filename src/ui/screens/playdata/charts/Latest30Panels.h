#pragma once

#include "domain/rank/Latest30GamesStats.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/screens/playdata/charts/LineChartModel.h"

#include <QEasingCurve>
#include <QStringList>

namespace kemu::ui {

/// The current player's figures of the latest 30 games on their stats scale: a chart that rises into
/// place, each game's figure and the average. Each opening reads the scale again and reloads.
class Latest30Panel : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::LineChartModel* chart READ Chart CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)
    /// How long the largest figure takes to rise, in seconds.
    Q_PROPERTY(qreal chartAnimationDuration MEMBER _chartAnimationDuration NOTIFY chartAnimationChanged FINAL)
    Q_PROPERTY(
        QEasingCurve chartAnimationEasing MEMBER _chartAnimationEasing NOTIFY chartAnimationChanged FINAL)
    /// One per game, the latest first.
    KEMU_PROPERTY(QStringList, latest30StatsValues, Latest30StatsValues)
    KEMU_PROPERTY(QString, statsAverage, StatsAverage)
    KEMU_PROPERTY(bool, is100, Is100)

public:
    Q_INVOKABLE void Back() const;
    /// A rise under way stops where it is.
    Q_INVOKABLE void Reload();

    LineChartModel* Chart() const { return _chart.get(); }
    LoadStatus* Load() const { return _load.get(); }

    /// The texts and the chart, which rises.
    void UpdateChartWithAnimation(const std::vector<float>& values);

signals:
    void chartAnimationChanged();

protected:
    Latest30Panel() = default;

    void OnOpen(const PanelParam& param) override;
    /// A rise cut short by leaving would stand below the figures printed under it, and a failed reopening
    /// keeps what is on show.
    void OnClose() override { _chart->FinishRise(); }

    /// Loads and binds the scale's figures.
    virtual Task<> LoadLatest30GameStats() = 0;

    /// What the load brought: the scale's average and its games.
    void Show(float average, const std::vector<float>& values);

    domain::StatsType Scale() const { return _statsType; }
    int PlayerId() const { return _playerId; }

    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();

private:
    void Clear();

    std::shared_ptr<LineChartModel> _chart = MakeViewModel<LineChartModel>();
    qreal _chartAnimationDuration = 1;
    QEasingCurve _chartAnimationEasing{QEasingCurve::OutExpo};
    domain::StatsType _statsType = domain::StatsType::Use80;
    int _playerId = 0;
};

/// PPR or PPD of the latest 30 01 games.
class PanelChart01 : public kemu::ui::Latest30Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Fixed English on every scale, as the figures' names are.
    KEMU_PROPERTY(QString, pprTitle, PprTitle)

public:
    static constexpr auto PanelName = "PanelChart01"_L1;
    static constexpr auto SlideUpAnimationName = "SlideUpChart01"_L1;

protected:
    Task<> LoadLatest30GameStats() override;
};

/// MPR80 or MPR100 of the latest 30 Cricket games.
class PanelChartCR : public kemu::ui::Latest30Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr auto PanelName = "PanelChartCR"_L1;
    static constexpr auto SlideUpAnimationName = "SlideUpChartCR"_L1;

protected:
    Task<> LoadLatest30GameStats() override;
};

} // namespace kemu::ui
