#pragma once

#include "domain/analysis/PracticeAnalyses.h"
#include "domain/game/Segment.h"
#include "ui/screens/playdata/practice/PracticeAnalysisPanel.h"

#include <array>

namespace kemu::ui {

/// What Target 20 and Target Bull share: the rounds and the hits in a row that each game mode took, and where
/// the darts that missed the target landed, most often first, on the board.
class TargetAnalysisPanel : public kemu::ui::PracticeAnalysisPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::RowModelBase* modes READ Modes CONSTANT FINAL)
    /// The two rates of the main target that the hub passed in.
    KEMU_PROPERTY(QString, firstRate, FirstRate)
    KEMU_PROPERTY(QString, secondRate, SecondRate)

public:
    /// The rows of the list of misses.
    static constexpr int RowCount = 22;

    RowModelBase* Modes() { return &_modes; }
    const std::vector<PracticeCell>& ModeRows() const { return _modes.Rows(); }

protected:
    struct Figures
    {
        /// Of the modes of 5, 10, 30, 50 and 100 hits.
        std::array<double, 5> RoundAvg{};
        std::array<double, 5> ConsecutiveHitsAvg{};
        const domain::SegmentRates* MissMainTargetRateList = nullptr;
    };

    TargetAnalysisPanel(domain::GameCode game, const QColor& highlightColor)
        : PracticeAnalysisPanel(game)
        , _highlightColor(highlightColor)
    {}

    /// Shows the header rates, in percent with one decimal, and the figures.
    void BindFigures(bool isUp, double firstRate, double secondRate, const Figures& figures);
    /// The rows of the segments that lie on the main target stand out.
    virtual bool IsMainTarget(const domain::Segment& segment) const = 0;

private:
    QColor _highlightColor;
    RowModel<PracticeCell> _modes;
};

} // namespace kemu::ui
