/*
 * Takes the QR scanner from a device without a camera, through the wait for permission, to a code
 * that is refused. The test keeps a reference to the installed fake cameras and changes it between
 * steps, so the running app sees a camera attached, permission given and a board come into view.
 */
#include "Screenshots.h"
#include "platform/DataFolder.h"
#include "support/platform/FakeCameras.h"
#include "support/platform/Pictures.h"

#include <QPainter>

namespace kemu::test {
namespace {

using QRScan = Screenshots;

// The code goes through a file in the data folder and is drawn in the middle of the picture: (640
// - 290) / 2 = 175 and (480 - 290) / 2 = 95.
QImage BoardShowing(const QString& code)
{
    const QString path = DataFolder::Root() + "/code.png"_L1;
    WriteQRCode(path, code);
    QImage scene = PlainPicture(Qt::darkGray, {640, 480});
    QPainter(&scene).drawImage(QRect(175, 95, 290, 290), QImage(path));
    return scene;
}

TEST_F(QRScan, FromThePermissionToARefusedCode)
{
    auto& cameras = FakeCameras::Install({});
    ArriveHome();
    SelectLanguage();
    app.Tap("buttonQRScan");
    Shoot(u"no-camera"_s);
    app.Tap("Panel_QRScan/buttonBack");

    cameras.Attached = {FakeCameras::Rear};
    cameras.IsPermitted = false;
    app.Tap("buttonQRScan");
    Shoot(u"waiting"_s);

    WhileHeld(u"RegisterGuest"_s, [&] {
        cameras.Scene = BoardShowing(u"Guest:nobody"_s);
        cameras.IsPermitted = true;
        app.Advance(200ms);
        WaitUntil([this] { return sandbox.CountReceived(u"RegisterGuest"_s) == 1; });
        Shoot();
    });
    // WhileHeld has let the answer go by now, so this shows what follows the refusal.
    Shoot(u"qr-code"_s);
}

} // namespace
} // namespace kemu::test
