#pragma once

#include "domain/analysis/PracticeAnalyses.h"
#include "ui/screens/playdata/practice/PracticeAnalysisPanel.h"
#include "ui/screens/playdata/practice/PracticeParams.h"

namespace kemu::ui {

/// The CR CountUp analysis: marks and treble rates of the cricket numbers, ranked by marks on the board.
class PanelAnalysisCRCountUp : public kemu::ui::PracticeAnalysisPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(QString, average, Average)
    KEMU_PROPERTY(QString, highScore, HighScore)
    KEMU_PROPERTY(QString, tripleRate, TripleRate)
    KEMU_PROPERTY(QString, mpr100Rate, Mpr100Rate)

public:
    using Param = PanelAnalysisCRCountUpParam;
    static constexpr auto PanelName = Param::PanelName;
    static constexpr int ShadeCount = 8;

    PanelAnalysisCRCountUp() : PracticeAnalysisPanel(domain::GameCode::CRCountUp) {}

    Q_INVOKABLE void Reload() override { Forget(LoadAnalysisAsync()); }

    /// The cells hold 20 to 15, then the bull: the mark average as the value, the treble rate as the detail.
    void Bind(const domain::CRCountUpAnalysis& analysis);

protected:
    void TakeParam(const PanelParam& param) override;

private:
    Task<> LoadAnalysisAsync();

    Param _param;
};

} // namespace kemu::ui
