#pragma once

#include "ui/screens/playdata/practice/PracticeParams.h"
#include "ui/screens/playdata/practice/TargetAnalysisPanel.h"

namespace kemu::ui {

/// The Target Bull analysis: how the bull was hit, and where the misses went.
class PanelAnalysisTargetBull : public kemu::ui::TargetAnalysisPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Param = PanelAnalysisTargetBullParam;
    static constexpr auto PanelName = Param::PanelName;

    PanelAnalysisTargetBull();

    Q_INVOKABLE void Reload() override { Forget(LoadAnalysisAsync()); }

    void Bind(const domain::TargetBullAnalysis& analysis);

protected:
    void TakeParam(const PanelParam& param) override;
    bool IsMainTarget(const domain::Segment& segment) const override { return segment.IsBull(); }

private:
    Task<> LoadAnalysisAsync();

    Param _param;
};

} // namespace kemu::ui
