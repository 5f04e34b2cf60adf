#include "ui/screens/global/PanelMessageModal.h"

#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

void PanelMessageModal::Confirm()
{
    CloseAndRun(_onClickButton);
}

void PanelMessageModal::FollowLink()
{
    CloseAndRun(_onClickUrlButton);
}

void PanelMessageModal::OnOpen(const PanelParam& param)
{
    const auto* content = param.As<Param>();
    if (content == nullptr) {
        return;
    }
    SetMessage(content->Message);
    SetButtonLabel(content->ButonLabel);
    SetUrlLinkLabel(content->URLButonLabel.value_or(QString()));
    SetHasUrlLink(content->URLButonLabel.has_value());
    _onClickButton = content->OnClickButton;
    _onClickUrlButton = content->OnClickURLButton;
}

// Takes a copy: an action that shows the next message replaces the stored one while it runs.
void PanelMessageModal::CloseAndRun(ModalAction action) // NOLINT(performance-unnecessary-value-param)
{
    Forget(Panels().CloseAsync(Name(), Transitions::PopDown));
    if (action) {
        action();
    }
}

} // namespace kemu::ui
