/*
 * Checks how device cameras are chosen, read and started, against fake ones whose attached
 * devices, scene and permission the tests change as they go.
 */
#include "platform/camera/DeviceCameraExecutor.h"
#include "support/platform/FakeCameras.h"
#include "support/platform/Pictures.h"
#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

using namespace DeviceCameraExecutor;

TEST(DeviceCamera, TheRearOneFallsBackOnTheFrontOneButNotTheReverse)
{
    auto& cameras = FakeCameras::Install({FakeCameras::Front, FakeCameras::Rear});
    EXPECT_FALSE(ExecuteRearCam()->IsFrontFacing());

    cameras.Attached = {FakeCameras::Front};
    EXPECT_TRUE(ExecuteRearCam()->IsFrontFacing());
    // The fallback belongs to ExecuteRearCam; a RearCam made directly has none.
    EXPECT_THROW(RearCam(), Exception);

    cameras.Attached = {FakeCameras::Rear};
    EXPECT_THROW(ExecuteFrontCam(), NoCameraFound);

    cameras.Attached = {};
    EXPECT_THROW(ExecuteRearCam(), NoCameraFound);
}

TEST(DeviceCamera, PixelsAreReadRowByRowAndOnlyWithinTheFrame)
{
    auto& cameras = FakeCameras::Install({FakeCameras::Rear});
    cameras.Scene = PlainPicture(Qt::white, {4, 3});
    cameras.Scene.setPixelColor(3, 1, Qt::red);
    RearCam camera;
    // Before Play there is no frame, so the result is empty.
    EXPECT_TRUE(camera.GetPixels().empty());

    camera.Play();
    // The red pixel at x 3, y 1 in rows of 4 has the index 1 * 4 + 3 = 7.
    EXPECT_EQ(camera.GetPixels32().at(7), qRgb(255, 0, 0));
    EXPECT_EQ(camera.GetPixels(2, 1, 2, 2), (std::vector<QColor>{Qt::white, Qt::red, Qt::white, Qt::white}));
    // Columns 3 and 4 are asked for, but the last is 3.
    EXPECT_THROW(camera.GetPixels(3, 1, 2, 2), ArgumentOutOfRange);
}

TEST(DeviceCamera, AnExternalOneWaitsForThePermissionAndThePlugUnlessItIsGone)
{
    auto& cameras = FakeCameras::Install({FakeCameras::Front});
    cameras.IsPermitted = false;
    auto camera = ExecuteUsbCam();
    camera->Play();
    AdvanceClock(1s);
    cameras.IsPermitted = true;
    AdvanceClock(1s);
    // The permission alone is not enough while no external camera is attached.
    EXPECT_FALSE(camera->IsPlaying());

    cameras.Attached.push_back(FakeCameras::External);
    AdvanceClock(100ms);
    EXPECT_EQ(cameras.Running(), FakeCameras::External.Id);

    camera->Stop();
    cameras.IsPermitted = false;
    camera->Play();
    // Destroyed while still waiting for the permission, the camera must not start once that is
    // granted.
    camera.reset();
    cameras.IsPermitted = true;
    AdvanceClock(1s);
    EXPECT_TRUE(cameras.Running().isEmpty());
}

} // namespace
} // namespace kemu::test
