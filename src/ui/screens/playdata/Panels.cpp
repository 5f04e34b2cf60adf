/*
 * Enters the play data panels in the panel table, each with a name that related panels share. The
 * hub, its statistics, the charts, the cricket and 01 analyses and the practice games are listed
 * in one function, which has no state of its own and works entirely on the table it is given.
 */
#include "ui/navigation/PanelTable.h"
#include "ui/screens/playdata/PanelPlayData.h"
#include "ui/screens/playdata/analysis01/Panel01AnalysisSetting.h"
#include "ui/screens/playdata/analysis01/PanelAnalysis01.h"
#include "ui/screens/playdata/analysis01/PanelAnalysis01FinishRate.h"
#include "ui/screens/playdata/analysis01/PanelAnalysis01HitRate.h"
#include "ui/screens/playdata/calendar/PanelCalendar.h"
#include "ui/screens/playdata/charts/Latest30Panels.h"
#include "ui/screens/playdata/cricket/PanelAnalysisCricket.h"
#include "ui/screens/playdata/cricket/PanelAnalysisCricketHelp.h"
#include "ui/screens/playdata/practice/PanelAnalysisCRCountUp.h"
#include "ui/screens/playdata/practice/PanelAnalysisCountUp.h"
#include "ui/screens/playdata/practice/PanelAnalysisDeltaShoot.h"
#include "ui/screens/playdata/practice/PanelAnalysisHalfIt.h"
#include "ui/screens/playdata/practice/PanelAnalysisRotation.h"
#include "ui/screens/playdata/practice/PanelAnalysisTarget20.h"
#include "ui/screens/playdata/practice/PanelAnalysisTargetBull.h"
#include "ui/screens/playdata/stats/PanelAward.h"
#include "ui/screens/playdata/stats/PanelRankList.h"
#include "ui/screens/playdata/stats/RatingPanels.h"

namespace kemu::ui {

// The class given as template argument is what ties an entry to its panel, so a panel's header has
// to be included above before it can be listed.
void ListPlayDataPanels(PanelTable& table)
{
    table.Add<PanelPlayData>(u"PlayData"_s);
    table.Add<Panel01Game>(u"PlayData"_s);
    table.Add<PanelCricket>(u"PlayData"_s);
    table.Add<PanelRating>(u"PlayData"_s);
    table.Add<PanelAward>(u"PlayData"_s);
    table.Add<PanelRankList>(u"PlayData"_s);
    // The two charts and the calendar are added with AddGlobal, as are the cricket and 01 analyses
    // further down; the other panels use Add.
    table.AddGlobal<PanelChart01>(u"PlayDataCharts"_s);
    table.AddGlobal<PanelChartCR>(u"PlayDataCharts"_s);
    table.AddGlobal<PanelCalendar>(u"PlayDataCharts"_s);

    table.AddGlobal<PanelAnalysisCricket>(u"AnalysisCricket"_s);
    table.Add<PanelAnalysisCricketHelp>(u"AnalysisCricketHelp"_s);
    // One name serves the seven practice panels, which match the seven games of
    // PanelPlayData::PracticeGames. A game added there also needs its cases in PracticeParam and
    // PracticePanelName: the first throws for a game it does not know, the second falls back to
    // Target20.
    const auto practice = u"PracticeAnalysis"_s;
    table.Add<PanelAnalysisCountUp>(practice);
    table.Add<PanelAnalysisCRCountUp>(practice);
    table.Add<PanelAnalysisDeltaShoot>(practice);
    table.Add<PanelAnalysisHalfIt>(practice);
    table.Add<PanelAnalysisRotation>(practice);
    table.Add<PanelAnalysisTarget20>(practice);
    table.Add<PanelAnalysisTargetBull>(practice);
    table.AddGlobal<PanelAnalysis01>(u"Analysis01"_s);
    table.Add<Panel01AnalysisSetting>(u"Analysis01Detail"_s);
    table.Add<PanelAnalysis01HitRate>(u"Analysis01Detail"_s);
    table.Add<PanelAnalysis01FinishRate>(u"Analysis01Detail"_s);
}

} // namespace kemu::ui
