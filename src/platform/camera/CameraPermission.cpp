/*
 * Asks for the camera permission and waits for the answer. The request itself reports no result,
 * so the coroutine polls the permission until it is granted or time runs out.
 */
#include "platform/camera/CameraPermission.h"

#include "platform/FrameClock.h"
#include "platform/Permissions.h"
#include "platform/ProcessState.h"
#include "platform/Text.h"

namespace kemu {

namespace {

constexpr Duration PollInterval = 100ms;
constexpr Duration Patience = 10s;

} // namespace

Task<bool> RequestCameraPermissionAsync(std::stop_token token)
{
    const QString permission = u"android.permission.CAMERA"_s;
    const auto isGranted = [&permission] { return Service<IPermissions>::Get().IsGranted(permission); };
    if (isGranted()) {
        co_return true;
    }

    Service<IPermissions>::Get().Request(permission);
    // Counts intervals, not measured time: 10 s in steps of 100 ms makes at most 100 waits.
    for (Duration elapsed{}; !isGranted() && elapsed < Patience; elapsed += PollInterval) {
        co_await Delay(PollInterval, token);
    }
    co_return isGranted();
}

} // namespace kemu
