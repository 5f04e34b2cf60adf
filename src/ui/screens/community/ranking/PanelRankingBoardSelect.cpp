/*
 * Turns a tap on a board size into a call of the opener's callback and then closes the sheet.
 */
#include "ui/screens/community/ranking/PanelRankingBoardSelect.h"

#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/Notify.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

void PanelRankingBoardSelect::OnOpen(const PanelParam& param)
{
    _param = RequireParam<Param>(param);
}

void PanelRankingBoardSelect::Choose(int board)
{
    switch (board) {
    case static_cast<int>(domain::RankingFilterBoardType::SoftTip155):
        Notify(_param.OnSelectBoard, domain::RankingFilterBoardType::SoftTip155);
        break;
    case static_cast<int>(domain::RankingFilterBoardType::SoftTip132):
        Notify(_param.OnSelectBoard, domain::RankingFilterBoardType::SoftTip132);
        break;
    default:
        Notify(_param.OnSelectAll);
        break;
    }
    // Goes back only after the callback has run, so the board beneath already holds the new filter
    // and wants page 1 when it is shown again.
    Back();
}

void PanelRankingBoardSelect::Back()
{
    Forget(Panels().BackAsync(QString(Transitions::SlideDown), true));
}

} // namespace kemu::ui
