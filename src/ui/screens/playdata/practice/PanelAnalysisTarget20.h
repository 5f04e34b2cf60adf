/*
 * Declares the Target 20 variant of the shared target panel, adding two single-hit rates and its
 * own request to the common load and bind.
 */
#pragma once

#include "ui/screens/playdata/practice/PracticeParams.h"
#include "ui/screens/playdata/practice/TargetAnalysisPanel.h"

namespace kemu::ui {

/// The Target 20 analysis: how the 20 was hit, and where the misses went.
class PanelAnalysisTarget20 : public kemu::ui::TargetAnalysisPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(QString, rateInterSingle, RateInterSingle)
    KEMU_PROPERTY(QString, rateOuterSingle, RateOuterSingle)

public:
    using Param = PanelAnalysisTarget20Param;
    static constexpr auto PanelName = Param::PanelName;

    PanelAnalysisTarget20();

    Q_INVOKABLE void Reload() override { Forget(LoadAnalysisAsync()); }

    void Bind(const domain::Target20Analysis& analysis);

protected:
    void TakeParam(const PanelParam& param) override;
    bool IsMainTarget(const domain::Segment& segment) const override;

private:
    Task<> LoadAnalysisAsync();

    // Kept from the latest opening, so that a retry through Reload, which brings no parameter,
    // still has the header rates to bind.
    Param _param;
};

} // namespace kemu::ui
