#include "ui/screens/onboarding/players/PanelBoardSelect.h"

#include "ui/navigation/PanelManager.h"
#include "ui/screens/onboarding/players/PlayerRegistrationParam.h"

namespace kemu::ui {

void PanelBoardSelect::Go2NextStep() const
{
    const auto player = std::make_shared<domain::Player>();
    player->BoardSize = _boardSize;
    Forget(Panels().OpenAsync(u"PanelPlayerName_KemuId_Registration"_s, u"SlideIn"_s,
                              PlayerRegistrationParam{.User = _user, .Player = player}));
}

void PanelBoardSelect::Back()
{
    Forget(Panels().BackAsync(u"SlideOutWithSceneBackground"_s, true));
}

void PanelBoardSelect::OnOpen(const PanelParam& param)
{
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
    if (Assign(_boardSize, size)) {
        emit boardSizeChanged();
    }
}

} // namespace kemu::ui
