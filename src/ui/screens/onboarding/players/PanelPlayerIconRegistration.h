#pragma once

#include "platform/Event.h"
#include "ui/components/players/PlayerEditModels.h"
#include "ui/navigation/Panel.h"
#include "ui/screens/onboarding/players/PlayerRegistrationParam.h"

namespace kemu::ui {

/// The last step of a player's registration: the icon, without which no player is created.
class PanelPlayerIconRegistration : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::PlayerItemInCreatePlayerModel* playerIconItem READ PlayerIconItem CONSTANT FINAL)
    KEMU_PROPERTY(QString, nickName, NickName)
    KEMU_PROPERTY(bool, hasIcon, HasIcon)
    KEMU_PROPERTY(bool, showMask, ShowMask)

public:
    using Param = PlayerRegistrationParam;
    static constexpr auto PanelName = "PanelPlayerIconRegistration"_L1;

    Q_INVOKABLE void ChooseIcon() { Forget(GetCameraRoll_PlayrIconImage()); }
    /// Creates the player and makes it current.
    Q_INVOKABLE void Next() { Forget(CreatePlayer()); }
    Q_INVOKABLE static void Back();

    PlayerItemInCreatePlayerModel* PlayerIconItem() const { return _playerIconItem.get(); }

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;

private:
    Task<> GetCameraRoll_PlayrIconImage(); // NOLINT(readability-identifier-naming)
    Task<> OpenEditPlayerIcon(QImage picture);
    Task<> CreatePlayer();
    void SetIcon(QImage icon);
    void ForgetIcon() { SetIcon({}); }

    std::shared_ptr<PlayerItemInCreatePlayerModel> _playerIconItem =
        MakeViewModel<PlayerItemInCreatePlayerModel>();
    Param _registration;
    /// Null until a picture has been cropped.
    QImage _playerIcon;
    Subscription _currentPlayerChanged;
};

} // namespace kemu::ui
