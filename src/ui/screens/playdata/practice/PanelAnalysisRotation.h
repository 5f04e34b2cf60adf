#pragma once

#include "domain/analysis/PracticeAnalyses.h"
#include "ui/screens/playdata/practice/PracticeAnalysisPanel.h"
#include "ui/screens/playdata/practice/PracticeParams.h"

#include <map>
#include <set>
#include <utility>

namespace kemu::ui {

/// The Rotation analysis in one of its modes and directions: the success rate of each target, the ten best
/// ranked on the board.
class PanelAnalysisRotation : public kemu::ui::PracticeAnalysisPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The mode on show, as its tabs order them: 0 any ring, 1 doubles only, 2 triples only.
    KEMU_PROPERTY(int, modeTab, ModeTab)
    KEMU_PROPERTY(bool, clockwise, Clockwise)
    KEMU_PROPERTY(QString, finishRoundAvg, FinishRoundAvg)
    KEMU_PROPERTY(QString, continuasRate, ContinuasRate)

public:
    using Param = PanelAnalysisRotationParam;
    static constexpr auto PanelName = Param::PanelName;
    static constexpr int ShadeCount = 11;
    /// Targets 1 to 20, then the bull.
    static constexpr int TargetCount = 21;

    /// Sent to the server as the mode.
    enum class RotationMode
    {
        OnlyDouble = 0,
        OnlyTriple = 1,
        Open = 2,
    };

    PanelAnalysisRotation() : PracticeAnalysisPanel(domain::GameCode::Rotation) {}

    Q_INVOKABLE void Reload() override { Forget(LoadAnalysisAsync(_mode, Clockwise())); }
    /// A mode's tab turned on.
    Q_INVOKABLE void ChooseModeTab(int tab);
    Q_INVOKABLE void ChooseClockwise(bool clockwise);

    /// Shows the analysis of the mode.
    void Bind(const domain::RotationAnalysis& analysis, RotationMode mode);

protected:
    void OnHidden() override;
    void TakeParam(const PanelParam& param) override;

private:
    using Choice = std::pair<RotationMode, bool>;

    /// Each answer is held under the mode and direction that it was asked for, and shown only while they are
    /// on. A choice whose answer is on its way is not asked for again.
    Task<> LoadAnalysisAsync(RotationMode mode, bool clockwise);
    Task<domain::RotationAnalysis> FetchAnalysis(RotationMode mode, bool clockwise);

    Param _param;
    RotationMode _mode = RotationMode::Open;
    /// Until the screen is hidden.
    HeldAnswers<Choice, domain::RotationAnalysis> _held{*_analysisLoad};
};

} // namespace kemu::ui
