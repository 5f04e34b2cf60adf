#pragma once

#include "domain/analysis/PracticeAnalyses.h"
#include "ui/screens/playdata/practice/PracticeAnalysisPanel.h"
#include "ui/screens/playdata/practice/PracticeParams.h"

namespace kemu::ui {

/// The Half-It analysis: for each of its nine targets how often the score was kept and how often it was
/// halved, ranked by keep rate on the board.
class PanelAnalysisHalfIt : public kemu::ui::PracticeAnalysisPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(QString, average, Average)
    KEMU_PROPERTY(QString, highScore, HighScore)
    KEMU_PROPERTY(QString, threeInABed, ThreeInABed)
    KEMU_PROPERTY(QString, noHalf, NoHalf)

public:
    using Param = PanelAnalysisHalfItParam;
    static constexpr auto PanelName = Param::PanelName;
    static constexpr int FallbackShadeCount = 9;

    PanelAnalysisHalfIt() : PracticeAnalysisPanel(domain::GameCode::HalfIt) {}

    Q_INVOKABLE void Reload() override { Forget(LoadAnalysisAsync()); }

    /// The cells hold the targets in the game's order: the keep rate as the value, the half rate as the
    /// detail.
    void Bind(const domain::HalfItAnalysis& analysis);

protected:
    void TakeParam(const PanelParam& param) override;

private:
    Task<> LoadAnalysisAsync();

    Param _param;
};

} // namespace kemu::ui
