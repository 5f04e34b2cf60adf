/*
 * Shows a question and runs the action of the chosen answer. Both buttons go through Answer,
 * handing it the Param members that hold their action and their close flag.
 */
#include "ui/screens/global/PanelSelectMessageModal.h"

#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

void PanelSelectMessageModal::ChoosePositive()
{
    Answer(&Param::OnClickPositiveAction, &Param::IsPositiveClose);
}

void PanelSelectMessageModal::ChooseNegative()
{
    Answer(&Param::OnClickNegativeAction, &Param::IsNegativeClose);
}

void PanelSelectMessageModal::OnOpen(const PanelParam& param)
{
    const auto* question = param.As<Param>();
    if (question == nullptr) {
        return;
    }
    SetMessage(question->Message);
    SetPositiveLabel(question->PositiveLabel);
    SetNegativeLabel(question->NegativeLabel);
    // A new object for each opening, even with equal contents, so that Answer can tell questions
    // apart by pointer.
    _question = std::make_shared<Param>(*question);
}

void PanelSelectMessageModal::Answer(ModalAction Param::* action, bool Param::* closes)
{
    // Keeps the question alive while its own action runs, as that action may replace the stored
    // one.
    const auto answered = _question;
    if (const auto& run = (*answered).*action) {
        run();
    }
    // The action may have asked the next question, which must stay.
    if ((*answered).*closes && answered == _question) {
        Forget(Panels().CloseAsync(Name(), Transitions::PopDown));
    }
}

} // namespace kemu::ui
