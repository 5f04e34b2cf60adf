/*
 * Builds a button for all ranks and one for each rank, and reports the choice through the
 * callbacks of the parameter it was opened with. The buttons are bound once on creation, while the
 * parameter is replaced on each opening, so the two choosing methods read `_param` at the time of
 * the tap.
 */
#include "ui/screens/community/search/PanelRankSelect.h"

#include "platform/Checked.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/Notify.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

PanelRankSelect::PanelRankSelect()
{
    // All ranks, then each rank from the highest.
    constexpr int rankCount = static_cast<int>(domain::Rank::C) + 1;
    for (int button = 0; button <= rankCount; ++button) {
        _rankButtons.push_back(MakeViewModel<RankItemButtonModel>());
    }
}

void PanelRankSelect::OnCreated()
{
    _rankButtons.front()->BindAll();
    _rankButtons.front()->OnSelectAll = Callback(this, &PanelRankSelect::ChooseAll);
    for (std::size_t button = 1; button < _rankButtons.size(); ++button) {
        // Index 0 is taken by all ranks, so button 1 gets rank value 0 and the last one gets C.
        _rankButtons[button]->Bind(static_cast<domain::Rank>(button - 1));
        _rankButtons[button]->OnSelectRank = Callback(this, &PanelRankSelect::ChooseRank);
    }
}

RankItemButtonModel* PanelRankSelect::RankButton(int index) const
{
    return At(_rankButtons, index).get();
}

void PanelRankSelect::OnOpen(const PanelParam& param)
{
    _param = RequireParam<Param>(param);
}

void PanelRankSelect::ChooseAll()
{
    // The answer goes out before the sheet leaves, so the search beneath has it when it opens
    // again.
    Notify(_param.OnSelectAll);
    Back();
}

void PanelRankSelect::ChooseRank(domain::Rank rank)
{
    Notify(_param.OnSelectRank, rank);
    Back();
}

void PanelRankSelect::Back()
{
    Forget(Panels().BackAsync(QString(Transitions::SlideDown), true));
}

} // namespace kemu::ui
