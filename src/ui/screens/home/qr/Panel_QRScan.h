#pragma once

#include "ui/components/params/QRScanParam.h"
#include "ui/navigation/Panel.h"
#include "ui/screens/home/qr/QRCodeDecoder.h"

namespace kemu::ui {

/// Scans the code that a dartboard shows, to join it as a guest or to enter a shop's machine.
class Panel_QRScan : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::DeviceCameraControllerForKB* camera READ Camera CONSTANT FINAL)
    /// From the end of the opening transition until the screen starts to leave.
    KEMU_PROPERTY(bool, interactable, Interactable)

public:
    using Param = QRScanParam;
    static constexpr auto PanelName = Param::PanelName;
    static constexpr auto SlideInAnimationName = "SlideInQR"_L1;

    DeviceCameraControllerForKB* Camera() const { return _camera.get(); }

    Q_INVOKABLE void OpenHelp();
    /// Stops scanning and goes back.
    Q_INVOKABLE void StopQRCamera();

protected:
    void OnOpen(const PanelParam& param) override;
    void OnShown() override;
    void OnTransitionEnded() override;
    void OnHidden() override;

private:
    Task<> RequestPermissionAndStartCamera();
    void StartQRCamera();
    void StopScanning();
    Task<> OnQRScanFinished(QString text, LatestLoad::Ticket visit);
    Task<> Enter(QString text);
    Task<> Leave();

    std::shared_ptr<DeviceCameraControllerForKB> _camera = MakeViewModel<DeviceCameraControllerForKB>();
    std::shared_ptr<QRCodeDecoder> _decoder = std::make_shared<QRCodeDecoder>(_camera);
    domain::UserPtr _user;
    /// Ends with the scanning, so that a late answer neither starts the camera nor goes back again.
    LatestLoad _visit;
    Subscription _scanFinished;
};

} // namespace kemu::ui
