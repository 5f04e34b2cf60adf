/*
 * Holds the board size while it is being chosen, and hands it to the name step in a new player
 * object together with the user. The parameter sets the size on opening, and later choices go
 * through the same setter.
 */
#include "ui/screens/onboarding/players/PanelBoardSelect.h"

#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/onboarding/players/PanelPlayerName_KemuId_Registration.h"
#include "ui/screens/onboarding/players/PlayerRegistrationParam.h"

namespace kemu::ui {

void PanelBoardSelect::Go2NextStep() const
{
    // Made anew on each step forward, so coming back and choosing another size does not alter a
    // player already handed on.
    const auto player = std::make_shared<domain::Player>();
    player->BoardSize = _boardSize;
    Forget(Panels().OpenAsync(PanelPlayerName_KemuId_Registration::PanelName, Transitions::SlideIn,
                              PlayerRegistrationParam{.User = _user, .Player = player}));
}

void PanelBoardSelect::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideOutWithSceneBackground, true));
}

void PanelBoardSelect::OnOpen(const PanelParam& param)
{
    // Opened without a parameter of this type, the panel keeps its user, size and flags.
    if (const auto* own = param.As<Param>()) {
        _user = own->User;
        SetIsShowBack(own->IsShowBackBtn);
        SetIsCreate155Player(own->IsCreate155Player);
        SetIsCreate132Player(own->IsCreate132Player);
        SetBoardSize(own->BoardSize);
    }
}

void PanelBoardSelect::SetBoardSize(domain::BoardSize size)
{
    // Choosing the size already selected raises no signal.
    if (Assign(_boardSize, size)) {
        emit boardSizeChanged();
    }
}

} // namespace kemu::ui
