#pragma once

#include "domain/account/User.h"
#include "platform/Task.h"
#include "ui/components/params/PanelNames.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// The account's address, the ways to change its credentials, the sign-out and the deletion.
class PanelAccount : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr auto PanelName = PanelNames::Account;
    static constexpr auto SlideInAnimationName = PanelNames::AccountSlideInAnimation;

    /// The overlay that guards the deletion.
    enum class DeleteStep
    {
        Hidden,
        Check,
        Confirm,
    };
    Q_ENUM(DeleteStep)

    KEMU_PROPERTY(QString, address, Address)
    KEMU_PROPERTY(kemu::ui::PanelAccount::DeleteStep, deleteStep, CurrentDeleteStep)
    KEMU_PROPERTY(bool, agreed, Agreed)
    KEMU_PROPERTY(QString, password, Password)

public:
    Q_INVOKABLE static void ChangeEmailClick();
    Q_INVOKABLE static void ChangePwdClick();
    Q_INVOKABLE static void SignOutClick();

    Q_INVOKABLE void DeleteUserClick() { SetCurrentDeleteStep(DeleteStep::Check); }
    Q_INVOKABLE void ToggleAgreement() { SetAgreed(!_agreed); }
    Q_INVOKABLE void Next() { SetCurrentDeleteStep(DeleteStep::Confirm); }
    Q_INVOKABLE void EditPassword(const QString& text) { SetPassword(text); }
    Q_INVOKABLE void Delete() { Forget(CheckPassword2DeleteAccount()); }

    /// Closes the overlay if it shows, and else leaves the screen.
    Q_INVOKABLE void Back();
    /// Leaves the screen with the overlay as it is.
    Q_INVOKABLE static void OnSwipeLeft();

protected:
    void OnOpen(const PanelParam& param) override;
    void OnClose() override { SetPassword({}); }

private:
    static void SignOut();

    Task<> CheckPassword2DeleteAccount();
    void CloseDeleteOverlay();

    /// Whom the overlay's progress belongs to.
    std::weak_ptr<domain::User> _user;
};

} // namespace kemu::ui
