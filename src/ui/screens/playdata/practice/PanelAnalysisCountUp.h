#pragma once

#include "domain/analysis/PracticeAnalyses.h"
#include "ui/screens/playdata/practice/PracticeAnalysisPanel.h"
#include "ui/screens/playdata/practice/PracticeParams.h"

#include <QStringList>

#include <map>
#include <set>

namespace kemu::ui {

/// The CountUp analysis under the bull option that the viewer chose last: the hit rates of the segments,
/// best first, on the board, and the scores of the latest games.
class PanelAnalysisCountUp : public kemu::ui::PracticeAnalysisPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Whether the analysis on show separates the bulls; the option's toggles follow it.
    KEMU_PROPERTY(bool, separateBull, SeparateBull)
    KEMU_PROPERTY(QString, average, Average)
    KEMU_PROPERTY(QString, highScore, HighScore)
    /// "Bull" or "T20", and the rate at which it was hit.
    KEMU_PROPERTY(QString, target, Target)
    KEMU_PROPERTY(QString, targetRate, TargetRate)
    /// "Hat Trick" or "Ton80", and its rate.
    KEMU_PROPERTY(QString, award, Award)
    KEMU_PROPERTY(QString, awardRate, AwardRate)
    /// One per latest game, oldest first; "-" for a slot without a game.
    KEMU_PROPERTY(QStringList, scores, Scores)

public:
    using Param = PanelAnalysisCountUpParam;
    static constexpr auto PanelName = Param::PanelName;
    /// The rows of the hit-rate list.
    static constexpr int RowCount = 22;

    PanelAnalysisCountUp() : PracticeAnalysisPanel(domain::GameCode::CountUp) {}

    Q_INVOKABLE void Reload() override { Forget(LoadAnalysisAsync(_currentOption)); }
    /// The toggle of an option turned on.
    Q_INVOKABLE void ChooseSeparateBull(bool separate);

    /// Shows the analysis of the option.
    void Bind(const domain::CountUpAnalysis& analysis, domain::GameOption option);

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;
    void OnHidden() override;
    void TakeParam(const PanelParam& param) override;

private:
    /// Each answer is held under the option that it was asked for, and shown only while that option is on.
    /// An option whose answer is on its way is not asked for again.
    /// Makes `option` the one on show, and the one that the next opening starts with.
    void KeepOption(domain::GameOption option);
    Task<> LoadAnalysisAsync(domain::GameOption option);
    Task<domain::CountUpAnalysis> FetchAnalysis(domain::GameOption option);

    Param _param;
    domain::GameOption _currentOption = domain::GameOption::FatBull;
    /// Until the screen is hidden.
    HeldAnswers<domain::GameOption, domain::CountUpAnalysis> _held{*_analysisLoad};
};

} // namespace kemu::ui
