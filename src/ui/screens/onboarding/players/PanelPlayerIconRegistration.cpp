/*
 * Collects the icon and creates the player from it and the data of the earlier steps. A picked
 * picture passes through the cropper into `SetIcon`, which changes `_playerIcon` and `hasIcon`
 * together. `CreatePlayer` sends the request, adds the returned player to the user and makes it
 * current. That switch leads to the event subscribed to in `OnCreated`, which drops the icon so
 * that it is not carried into another registration.
 */
#include "ui/screens/onboarding/players/PanelPlayerIconRegistration.h"

#include "application/SessionEvents.h"
#include "application/signin/SwitchPlayerUseCase.h"
#include "foundation/logging/Log.h"
#include "platform/Checked.h"
#include "requests/Fetch.h"
#include "requests/player/PlayerRequests.h"
#include "storage/CSVCountriesRepository.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/pictures/ImageCropper.h"
#include "ui/components/pictures/PicturePicker.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/onboarding/players/PanelRegistrationComp.h"

namespace kemu::ui {

namespace {
constexpr int MaxPictureSize = 512;
} // namespace

void PanelPlayerIconRegistration::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

void PanelPlayerIconRegistration::OnCreated()
{
    // Comes when the player has been created, and when the account is left in the middle of a registration.
    _currentPlayerChanged = application::SessionEvents::Instance().CurrentPlayerChanged.Subscribe(
        Callback(this, &PanelPlayerIconRegistration::ForgetIcon));
}

void PanelPlayerIconRegistration::OnOpen(const PanelParam& param)
{
    _registration = RequireParam<Param>(param);
    SetNickName(Require(_registration.Player).NickName.Value);
    // An icon cropped before is still held here unless the current player has changed since;
    // otherwise this shows a null one.
    _playerIconItem->SetIcon(_playerIcon);
    SetShowMask(true);
}

Task<> PanelPlayerIconRegistration::GetCameraRoll_PlayrIconImage()
{
    if (const auto picture = co_await PicturePicker::Show(u"PlayerIcon"_s, MaxPictureSize)) {
        co_await OpenEditPlayerIcon(*picture);
    }
}

Task<> PanelPlayerIconRegistration::OpenEditPlayerIcon(QImage picture)
{
    try {
        // A cancelled or failed crop throws before `SetIcon` is called, so an earlier icon and the
        // mask stay as they were. The exception ends in the log and is not shown as an error.
        SetIcon(co_await ImageCropper::CropAsPlayerIcon(std::move(picture)));
        _playerIconItem->SetIcon(_playerIcon);
        SetShowMask(false);
    } catch (...) {
        Log::w(u"Pick icon failed or canceled. "_s + ExceptionMessage(std::current_exception()));
    }
}

Task<> PanelPlayerIconRegistration::CreatePlayer()
{
    const PanelUtility::LoadingScope loading;
    // Held locally across the wait, because `_registration` is replaced when the panel is opened
    // again.
    const domain::UserPtr user = _registration.User;
    const domain::PlayerPtr player = co_await requests::FetchAsync(std::make_shared<requests::AddPlayer>(
        Require(user).UserId, _registration.Player, _playerIcon, storage::CSVCountriesRepository::Create()));
    // Added before the switch, which is given only an id, so that the user already has the player
    // it refers to.
    user->UpsertPlayer(player);
    application::SwitchPlayerUseCase::SwitchTo(player->ID);
    Forget(Panels().OpenAsync(PanelRegistrationComp::PanelName, Transitions::SlideIn));
}

void PanelPlayerIconRegistration::SetIcon(QImage icon)
{
    _playerIcon = std::move(icon);
    // Derived from the image on each change, so clearing the icon also turns the flag off.
    SetHasIcon(!_playerIcon.isNull());
}

} // namespace kemu::ui
