#pragma once

#include "platform/camera/CameraSystem.h"

namespace kemu {

/// One camera that looks at a picture file, for machines without a real one. It delivers a new frame
/// whenever the file changes, of the picture's own size unless it is smaller than the scan takes.
class PictureCameraSystem final : public ICameraSystem
{
public:
    explicit PictureCameraSystem(QString path) : _path(std::move(path)) {}

    std::vector<CameraDevice> Devices() const override;
    std::unique_ptr<ICameraFeed> Open(const CameraDevice& device, QSize requestedSize) override;

private:
    QString _path;
};

} // namespace kemu
