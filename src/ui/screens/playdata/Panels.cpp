#include "ui/navigation/PanelTable.h"
#include "ui/screens/playdata/practice/PanelAnalysisCRCountUp.h"
#include "ui/screens/playdata/practice/PanelAnalysisCountUp.h"
#include "ui/screens/playdata/practice/PanelAnalysisDeltaShoot.h"
#include "ui/screens/playdata/practice/PanelAnalysisHalfIt.h"
#include "ui/screens/playdata/practice/PanelAnalysisRotation.h"
#include "ui/screens/playdata/practice/PanelAnalysisTarget20.h"
#include "ui/screens/playdata/practice/PanelAnalysisTargetBull.h"

namespace kemu::ui {

void ListPlayDataPanels(PanelTable& table)
{
    const auto practice = u"PracticeAnalysis"_s;
    table.Add<PanelAnalysisCountUp>(practice);
    table.Add<PanelAnalysisCRCountUp>(practice);
    table.Add<PanelAnalysisDeltaShoot>(practice);
    table.Add<PanelAnalysisHalfIt>(practice);
    table.Add<PanelAnalysisRotation>(practice);
    table.Add<PanelAnalysisTarget20>(practice);
    table.Add<PanelAnalysisTargetBull>(practice);
}

} // namespace kemu::ui
