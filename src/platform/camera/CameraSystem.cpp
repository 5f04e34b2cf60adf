/*
 * Chooses the camera source: a picture named in the build settings stands in for a camera, and
 * otherwise the multimedia plugin is loaded on demand.
 */
#include "platform/camera/CameraSystem.h"

#include "platform/BuildSettings.h"
#include "platform/Plugin.h"
#include "platform/Text.h"
#include "platform/camera/PictureCameraSystem.h"

namespace kemu {

std::shared_ptr<ICameraSystem> ICameraSystem::CreateDefault()
{
    if (const QString& picture = BuildSettings::Current().CameraPicture; !picture.isEmpty()) {
        return std::make_shared<PictureCameraSystem>(picture);
    }
    // Qt owns a plugin's object.
    return {&LoadPlugin<ICameraSystem>(u"MultimediaCameras"_s), [](ICameraSystem*) {}};
}

} // namespace kemu
