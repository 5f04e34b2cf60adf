/*
 * Scans a code, sends it to the service and goes back once it is accepted. The end of the
 * transition, or being revealed again, begins a visit: permission is asked for, the decoder's
 * event is subscribed to, and scanning starts. Each wait is followed by a check that the visit is
 * still the latest, because the screen may have been hidden meanwhile. StopScanning ends the
 * visit.
 */
#include "ui/screens/home/qr/Panel_QRScan.h"

#include "application/Errors.h"
#include "platform/Browser.h"
#include "platform/BuildSettings.h"
#include "platform/Checked.h"
#include "platform/Text.h"
#include "platform/camera/CameraPermission.h"
#include "requests/account/QRCodeRequests.h"
#include "storage/PpUserSessionRepository.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "usecases/account/QRCodeScanUseCase.h"

namespace kemu::ui {

void Panel_QRScan::OpenHelp()
{
    Browser::Open(BuildSettings::Current().GuestEntryHelpPage);
}

void Panel_QRScan::StopQRCamera()
{
    // False while the screen is still coming in or already leaving, so a second tap, or a scan
    // that ends after a tap, does not go back twice.
    if (_interactable) {
        StopScanning();
        Forget(Leave());
    }
}

void Panel_QRScan::OnOpen(const PanelParam& param)
{
    if (const auto* scan = param.As<Param>()) {
        _user = scan->User;
    }
}

void Panel_QRScan::OnShown()
{
    // Revealed by going back from a screen that covered it, which plays no transition here.
    if (_interactable) {
        Forget(RequestPermissionAndStartCamera());
    }
}

void Panel_QRScan::OnTransitionEnded()
{
    // Must precede the start: a refused permission calls StopQRCamera, which does nothing while
    // this is false.
    SetInteractable(true);
    Forget(RequestPermissionAndStartCamera());
}

void Panel_QRScan::OnHidden()
{
    StopScanning();
}

Task<> Panel_QRScan::RequestPermissionAndStartCamera()
{
    const auto visit = _visit.Begin();
    const bool isGranted = co_await RequestCameraPermissionAsync(visit.Token());
    // The screen was hidden or a newer visit began during the permission dialog; starting the
    // camera now would run it unseen.
    if (!visit.IsLatest()) {
        co_return;
    }
    if (!isGranted) {
        Console::Write(LogType::Warning, u"Camera permission not granted."_s);
        StopQRCamera();
        co_return;
    }

    // Subscribed before scanning starts, so that no result is missed. The handler carries its
    // visit along and can tell later whether it still counts.
    _scanFinished = _decoder->ScanFinished.Subscribe(
        [this, visit](const QString& text) { Forget(OnQRScanFinished(text, visit)); });
    _camera->InitializeCamera();
    StartQRCamera();
}

void Panel_QRScan::StartQRCamera()
{
    // Without a camera there is nothing to decode; the screen stays, and the camera model reports
    // it missing.
    if (_camera->WebCam() != nullptr) {
        _decoder->StartWork();
    }
}

void Panel_QRScan::StopScanning()
{
    // From here on, tasks still waiting see that their visit is over and leave camera and
    // navigation alone.
    _visit.Cancel();
    _scanFinished.Reset();
    _decoder->StopWork();
}

Task<> Panel_QRScan::OnQRScanFinished(QString text, LatestLoad::Ticket visit)
{
    try {
        co_await Enter(std::move(text));
    } catch (...) {
        // A rejected code restarts the decoder, so that the player can try again without leaving.
        // The error is passed on in either case.
        if (visit.IsLatest()) {
            _decoder->StopWork();
            StartQRCamera();
        }
        throw;
    }
    if (visit.IsLatest()) {
        StopQRCamera();
    }
}

Task<> Panel_QRScan::Enter(QString text)
{
    // Read at scan time, so the entry is made for the player who is current then.
    const int playerId = Require(_user).CurrentPlayer()->ID;
    const auto useCase = std::make_shared<usecases::QRCodeScanUseCase>(
        domain::QRCode{text}, std::make_shared<requests::EntryToKemuPro>(text, playerId),
        std::make_shared<requests::RegisterGuestByQRCode>(text, playerId),
        std::make_shared<storage::PpUserSessionRepository>());
    if (!co_await useCase->EntryKemuProOrRegisterGuestAsync()) {
        // Turns a plain refusal into an exception, so that it takes the same way as a failed
        // request: scanning restarts.
        throw application::SystemError();
    }
}

Task<> Panel_QRScan::Leave()
{
    SetInteractable(false);
    try {
        co_await Panels().BackAsync(Transitions::SlideOut, true);
    } catch (...) {
        // Going back failed, so the screen is still there and must accept another attempt to
        // leave.
        SetInteractable(true);
        throw;
    }
}

} // namespace kemu::ui
