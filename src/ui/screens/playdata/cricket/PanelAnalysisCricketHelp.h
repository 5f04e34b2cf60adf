#pragma once

#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/screens/playdata/cricket/CricketFigure.h"

namespace kemu::ui {

/// Explains each measure of the Cricket analysis, over the analysis that opened it.
class PanelAnalysisCricketHelp : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Each measure's name as the label, its explanation as the value.
    Q_PROPERTY(kemu::ui::RowModelBase* entries READ Entries CONSTANT FINAL)

public:
    static constexpr auto PanelName = "PanelAnalysisCricketHelp"_L1;
    static constexpr auto SlideUpAnimationName = "AnalysisCRHelpSliderUp"_L1;

    RowModelBase* Entries() { return &_entries; }

    /// Back to the analysis, whose opener is asked to refresh.
    Q_INVOKABLE static void OnSwipeDown();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    RowModel<CricketFigure> _entries;
};

} // namespace kemu::ui
