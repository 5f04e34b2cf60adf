/*
 * Fills the help screen with one row per measure, its localized name and explanation, from a fixed
 * list of key pairs. The list is rebuilt at each opening and replaces the rows as a whole. Swiping
 * down goes back through the panel manager.
 */
#include "ui/screens/playdata/cricket/PanelAnalysisCricketHelp.h"

#include "foundation/localization/LocalizeKey.h"
#include "foundation/localization/LocalizedString.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

#include <array>
#include <utility>

namespace kemu::ui {

void PanelAnalysisCricketHelp::OnSwipeDown()
{
    Forget(Panels().BackAsync(Transitions::SlideDown, true));
}

// Ignores its parameter, as the content does not depend on a player. The array's size is written
// out: a measure added to the list needs a higher count to compile, while one removed without
// lowering it would leave a pair of empty keys at the end.
void PanelAnalysisCricketHelp::OnOpen(const PanelParam& /*param*/)
{
    namespace Label = LocalizeKey::Label;
    namespace Message = LocalizeKey::Message;
    // In the order in which the analysis shows them.
    const std::array<std::pair<QLatin1StringView, QLatin1StringView>, 13> measures{{
        {Label::CrTypeTitle, Message::explanation_TypeDescription},
        {Label::WinGameRounds, Message::explanation_WinGameRounds},
        {Label::GameControl, Message::explanation_GameControl},
        {Label::Comeback, Message::explanation_Comeback},
        {Label::TargetShoot, Message::explanation_TargetShoot},
        {Label::Keep, Message::explanation_Keep},
        {Label::FirstRoundOpen, Message::explanation_FirstRoundOpen},
        {Label::FirstRoundMark, Message::explanation_FirstRoundMark},
        {Label::WhiteHorse, Message::explanation_WhiteHorse},
        {Label::ThreeInABed, Message::explanation_ThreeInABed},
        {Label::AverageThrowsto3Mark, Message::explanation_3mark},
        {Label::AttackRate, Message::explanation_AttackRate},
        {Label::DefenceRate, Message::explanation_DefenceRate},
    }};
    std::vector<CricketFigure> entries;
    entries.reserve(measures.size());
    for (const auto& [title, text] : measures) {
        // Stores finished texts and not keys, so the rows stay in one language until the next
        // opening. `HelpIndex` keeps its -1, since these rows are the help themselves.
        entries.push_back(
            {LocalizedString::Get(Table::Label, title), LocalizedString::Get(Table::Message, text)});
    }
    // The texts follow the language chosen since the last opening.
    _entries.Reset(std::move(entries));
}

} // namespace kemu::ui
