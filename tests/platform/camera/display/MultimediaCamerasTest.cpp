/*
 * Checks that the multimedia libraries stay out of the process until the camera service is first
 * asked for, and that a feed on an absent device stays inactive without throwing.
 */
#include "platform/ProcessState.h"
#include "platform/camera/CameraSystem.h"
#include "support/platform/Testing.h"

#include <QFile>

namespace kemu::test {
namespace {

bool IsLoaded(const char* library)
{
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

TEST(MultimediaCameras, AreLoadedAtFirstUseAndSurviveAnUnpluggedDevice)
{
    // Has to precede the first Get(), because a library mapped earlier would already be listed.
    EXPECT_FALSE(IsLoaded("libQt6Multimedia"));
    EXPECT_FALSE(IsLoaded("libZXing"));

    auto& cameras = Service<ICameraSystem>::Get();
    EXPECT_TRUE(IsLoaded("libQt6Multimedia"));

    const auto feed = cameras.Open({.Id = "unplugged"}, {640, 480});
    feed->Start();
    ProcessEvents();
    EXPECT_FALSE(feed->IsActive());
    EXPECT_TRUE(feed->Frame().isNull());
    feed->Stop();
}

} // namespace
} // namespace kemu::test
