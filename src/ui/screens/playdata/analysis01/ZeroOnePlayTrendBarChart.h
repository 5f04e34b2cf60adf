#pragma once

#include "domain/analysis/ZeroOneAnalysis.h"
#include "domain/analysis/ZeroOneAnalysisSettings.h"
#include "ui/screens/playdata/analysis01/TrapizoidBarChart.h"
#include "ui/screens/playdata/analysis01/VerticalRuler.h"

#include <memory>

namespace kemu::ui {

/// How a player spends the rounds of a 01 game, reducing, arranging a finish and finishing, as a bar on a
/// round axis beside the bar of the next rank, joined by a faint trapezoid; with the darts of each phase.
///
/// Lay it out with `PlayTrendChart { model: ... }`.
class ZeroOnePlayTrendBarChart : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(QString, gameName, GameName)
    KEMU_PROPERTY(QString, inOutOption, InOutOption)
    KEMU_PROPERTY(QString, currentReduceDarts, CurrentReduceDarts)
    KEMU_PROPERTY(QString, currentArrangeDarts, CurrentArrangeDarts)
    KEMU_PROPERTY(QString, currentFinishDarts, CurrentFinishDarts)
    KEMU_PROPERTY(QString, nextRankTitle, NextRankTitle)
    KEMU_PROPERTY(QString, nextRankReduceDarts, NextRankReduceDarts)
    KEMU_PROPERTY(QString, nextRankArrangeDarts, NextRankArrangeDarts)
    KEMU_PROPERTY(QString, nextRankFinishDarts, NextRankFinishDarts)
    KEMU_PROPERTY(bool, shadowLineShown, ShadowLineShown)
    /// The arrange phase has labels of its own unless it is counted into reducing.
    KEMU_PROPERTY(bool, arrangeShown, ArrangeShown)
    /// Reduce, arrange and finish.
    Q_PROPERTY(QVariantList trendColors READ TrendColorList CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::TrapizoidBarChart* currentPlayTrendBar READ CurrentPlayTrendBar CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::TrapizoidBarChart* nextRankPlayTrendBar READ NextRankPlayTrendBar CONSTANT FINAL)
    Q_PROPERTY(
        kemu::ui::TrapizoidBarChart* diffCurrentAndNextRankBar READ DiffCurrentAndNextRankBar CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::VerticalRuler* currentPlayTrendRuler READ CurrentPlayTrendRuler CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::VerticalRuler* nextRankPlayTrendRuler READ NextRankPlayTrendRuler CONSTANT FINAL)

public:
    static constexpr float FaintAlpha = 0.08F;

    ZeroOnePlayTrendBarChart();

    void Bind(const domain::ZeroOneAnalysis& analysis, const domain::ZeroOneAnalysisSettings& settings,
              bool separate);
    /// Empties the texts and the bars, as before any bind.
    void Clear();

    TrapizoidBarChart* CurrentPlayTrendBar() const { return _currentPlayTrendBar.get(); }
    TrapizoidBarChart* NextRankPlayTrendBar() const { return _nextRankPlayTrendBar.get(); }
    TrapizoidBarChart* DiffCurrentAndNextRankBar() const { return _diffCurrentAndNextRankBar.get(); }
    VerticalRuler* CurrentPlayTrendRuler() const { return _currentPlayTrendRuler.get(); }
    VerticalRuler* NextRankPlayTrendRuler() const { return _nextRankPlayTrendRuler.get(); }
    QVariantList TrendColorList() const;

    /// The rounds of the axis: the expected rounds to finish, within 1 to 20, with three rounds of room
    /// behind a current bar that reaches it.
    static int AxisRounds(int expectedRounds, float currentRounds);
    /// "D-IN", "M-OUT", "D-IN  D-OUT", or empty for open in and open out.
    static QString InOutText(domain::InOption in, domain::OutOption out);

private:
    std::vector<QColor> _trendColors;
    std::shared_ptr<TrapizoidBarChart> _currentPlayTrendBar = MakeViewModel<TrapizoidBarChart>();
    std::shared_ptr<TrapizoidBarChart> _nextRankPlayTrendBar = MakeViewModel<TrapizoidBarChart>();
    std::shared_ptr<TrapizoidBarChart> _diffCurrentAndNextRankBar = MakeViewModel<TrapizoidBarChart>();
    std::shared_ptr<VerticalRuler> _currentPlayTrendRuler = MakeViewModel<VerticalRuler>();
    std::shared_ptr<VerticalRuler> _nextRankPlayTrendRuler = MakeViewModel<VerticalRuler>();
};

} // namespace kemu::ui
