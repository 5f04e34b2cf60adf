/*
 * Opens the scanner from the home screen and checks what it sends for a code, when it closes and
 * when the camera runs. Codes come from a picture file that HoldUp writes for the picture camera,
 * while FakeCameras replaces the devices where permission and running matter. A test that leaves
 * the scanner ends with ExpectToStayHome, which catches late answers and timers that would go back
 * a second time.
 */
#include "platform/BuildSettings.h"
#include "platform/DataFolder.h"
#include "platform/Plugin.h"
#include "platform/camera/QRCodeReader.h"
#include "support/app/Journey.h"
#include "support/platform/FakeCameras.h"
#include "support/platform/Pictures.h"

namespace kemu::test {
namespace {

class QRScan : public Journey
{
protected:
    /// Puts the code before the picture camera, scaled to `size` if one is given.
    static void HoldUp(const QString& code, QSize size = {})
    {
        // The path stays the same, so a further call swaps the code before a scanner that is
        // already open.
        const QString path = DataFolder::Root() + "/code.png"_L1;
        BuildSettings::Current().CameraPicture = path;
        WriteQRCode(path, code);
        // A default QSize is invalid, so without a size the picture stays as written. RGB32 has
        // room for the grey steps of smooth scaling, and the ratio is ignored, so the code may be
        // squeezed.
        if (size.isValid()) {
            QImage(path)
                .convertToFormat(QImage::Format_RGB32)
                .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .save(path);
        }
    }

    void OpenScanner()
    {
        app.Tap("buttonQRScan");
        app.WaitFor("Panel_QRScan");
    }

    /// Going back once more than it should would fail with a message.
    void ExpectToStayHome()
    {
        app.WaitUntilGone("Panel_QRScan");
        // Longer than the ten seconds after which the wait for permission closes the screen, so a
        // timer left running would fire in here.
        app.Advance(12s);
        app.Settle();
        EXPECT_EQ(app.FrontPanel(), u"PanelDashBoard"_s);
        EXPECT_THAT(ConsoleText().toStdString(), testing::Not(testing::HasSubstr("NoPreviousPanel")));
    }

    QImage Preview() { return app.Item("RImg_Preview").property("image").value<QImage>(); }
};

TEST_F(QRScan, ScanningGoesOnAfterARefusedCodeUntilAValidOneClosesTheScreen)
{
    ArriveHome();
    HoldUp(u"https://example.com/menü"_s);
    OpenScanner();
    app.WaitFor("urlLinkLabel");
    EXPECT_EQ(app.DismissMessage(), u"This QR code can't be used\u00A0here."_s);
    // The whole text goes to the server, its non-ASCII letter intact; the scanner does not sort
    // out foreign codes itself.
    EXPECT_EQ(sandbox.LastVariables(u"RegisterGuest"_s)["input"]["qrCode"], "https://example.com/menü");

    // An answer without a guest is not a refusal: it gets the general message, and scanning goes
    // on as well.
    sandbox.AnswerData(u"RegisterGuest"_s, {{"register_guest", nullptr}});
    HoldUp(u"Guest:nobody"_s);
    EXPECT_EQ(app.DismissMessage(), u"Something went wrong. Please try again\u00A0later."_s);
    EXPECT_EQ(app.FrontPanel(), u"Panel_QRScan"_s);

    HoldUp(u"Guest:mika_t20"_s);
    ExpectToStayHome();
    // The refused, the unanswered and the accepted code make one request each, although a picture
    // stays before the camera for longer than one frame.
    EXPECT_EQ(sandbox.CountReceived(u"RegisterGuest"_s), 3);
    EXPECT_EQ(sandbox.LastVariables(u"RegisterGuest"_s)["input"]["guestPlayerId"], DemoAccount.MainPlayer155);

    HoldUp(u"ProEntry:1"_s);
    // The code is in place already, so the scanner may close at once. OpenScanner is not used, as
    // it would wait to see the panel.
    app.Tap("buttonQRScan");
    ExpectToStayHome();
    EXPECT_EQ(sandbox.CountReceived(u"MakeProEntry"_s), 1);
}

TEST_F(QRScan, ACodeInAPictureUnderTheFrameFloorIsReadAsTheDecoderReadsTheFile)
{
    const QString code = u"https://kemu.example/ProEntry?shop=4412&machine=KM-0931-77"_s;
    HoldUp(code, {97, 50});
    // Shows first that the decoder can read the squeezed file, so a failure below lies on the way
    // through the camera.
    ASSERT_EQ(
        LoadPlugin<IQRCodeReader>(u"ZXingReader"_s).Read(QImage(BuildSettings::Current().CameraPicture)),
        code);
    ArriveHome();
    OpenScanner();
    EXPECT_EQ(app.DismissMessage(), u"We couldn't complete your KemuPro entry. Please try\u00A0again."_s);
    // The entry itself is refused, but the request proves that the code was read to the last
    // character.
    EXPECT_EQ(sandbox.LastVariables(u"MakeProEntry"_s)["input"]["qrCode"], code.toStdString());
}

TEST_F(QRScan, AnAnswerThatComesAfterLeavingDoesNotGoBackAgain)
{
    ArriveHome();
    sandbox.Hold(u"MakeProEntry"_s);
    app.SetWaitsForRequests(false);
    HoldUp(u"ProEntry:2"_s);
    OpenScanner();
    WaitUntil([this] { return sandbox.CountReceived(u"MakeProEntry"_s) == 1; });
    app.Tap("Panel_QRScan/buttonBack");

    // The answer arrives only now, with the home screen in front. Going back on it would log
    // NoPreviousPanel, which ExpectToStayHome looks for.
    sandbox.Release();
    app.SetWaitsForRequests(true);
    app.Settle();
    ExpectToStayHome();
}

TEST_F(QRScan, TheCameraRunsFromThePermissionOnAndOnlyWhileTheScreenShows)
{
    auto& cameras = FakeCameras::Install({FakeCameras::Front, FakeCameras::Rear});
    cameras.Scene = PlainPicture(Qt::gray, {1280, 720});
    cameras.IsPermitted = false;
    ArriveHome();
    OpenScanner();
    app.Advance(3s);
    EXPECT_EQ(cameras.Requested, QStringList{u"android.permission.CAMERA"_s});
    EXPECT_TRUE(Preview().isNull());

    // The permission is looked at again during the wait, so the camera starts within 100 ms,
    // without a second request.
    cameras.IsPermitted = true;
    app.Advance(100ms);
    EXPECT_EQ(cameras.Running(), FakeCameras::Rear.Id);
    EXPECT_EQ(Preview(), cameras.Scene);
    const auto& preview = app.Item("RImg_Preview");
    EXPECT_EQ(preview.rotation(), 90);
    // Turning an item leaves its width and height alone, so the ratio is still that of the
    // unturned picture, about 1.78.
    EXPECT_NEAR(preview.width() / preview.height(), 1280.0 / 720, 0.01);

    // Another panel in front stops the camera, and coming back to the scanner starts it again.
    app.Open(u"PanelSwitchPlayer"_s);
    EXPECT_TRUE(cameras.Running().isEmpty());
    Forget(ui::Panels().BackAsync({}, true));
    app.Settle();
    EXPECT_EQ(cameras.Running(), FakeCameras::Rear.Id);

    app.SwipeBack();
    ExpectToStayHome();
    EXPECT_TRUE(cameras.Running().isEmpty());
}

TEST_F(QRScan, ThePermissionWaitEndsWithTheScreenOrClosesItAfterTenSeconds)
{
    const ConsoleSpy console;
    const QString warning = u"Camera permission not granted."_s;
    auto& cameras = FakeCameras::Install({FakeCameras::Rear});
    ArriveHome();

    // Leaving ends the wait either way: a permission that comes later starts no camera, and one
    // that never comes gives no warning, although 12 seconds pass in ExpectToStayHome.
    for (const bool isGrantedLater : {true, false}) {
        cameras.IsPermitted = false;
        OpenScanner();
        app.Tap("Panel_QRScan/buttonBack");
        cameras.IsPermitted = isGrantedLater;
        app.Advance(100ms);
        EXPECT_TRUE(cameras.Running().isEmpty());
        ExpectToStayHome();
    }
    EXPECT_FALSE(console.Text().contains(warning));

    OpenScanner();
    // The permission is still refused from the last round of the loop. Nine seconds keep the
    // screen open, and the tenth closes it with the warning.
    app.Advance(9s);
    EXPECT_EQ(app.FrontPanel(), u"Panel_QRScan"_s);
    app.Advance(1s);
    EXPECT_TRUE(console.Text().contains(warning));
    ExpectToStayHome();
}

TEST_F(QRScan, WithoutACameraTheScreenSaysSoAndItsButtonsWork)
{
    FakeCameras::Install({});
    ArriveHome();
    OpenScanner();
    EXPECT_TRUE(app.IsShown("noCamera"));

    app.Tap("Panel_QRScan/buttonHelp");
    EXPECT_EQ(OpenedPages(), QList{QUrl(BuildSettings::Current().GuestEntryHelpPage)});
    app.Tap("Panel_QRScan/buttonBack");
    ExpectToStayHome();
}

} // namespace
} // namespace kemu::test
