#pragma once

#include "platform/FrameClock.h"
#include "storage/PpUserSessionRepository.h"
#include "ui/components/params/PanelNames.h"
#include "ui/navigation/Panel.h"
#include "ui/screens/onboarding/Route.h"

namespace kemu::ui {

/// The first screen. Once its animation has played it finishes the start-up, asks the server about this
/// version of the app, and decides where the player begins.
class PanelSplash : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(bool, busy, Busy)

public:
    static constexpr auto PanelName = PanelNames::Splash;

    Q_INVOKABLE void SplashAnimationEnd();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    Task<> SplashAction();
    /// False when a modal has taken over.
    Task<bool> CheckAppVersion();
    Task<> ReportFailedCheck(std::exception_ptr failure);

    Task<> SignInAction();
    Duration SignInDelay() const;
    Task<Route> SignInAsync(Duration delay);
    Task<Route> AutoLoginAsync();
    Task<Route> LoginWithStoredPasswordAsync();
    Task<> LeaveFor(Route route);

    application::SessionRepositoryPtr _repository = storage::PpUserSessionRepository::Create();
};

} // namespace kemu::ui
