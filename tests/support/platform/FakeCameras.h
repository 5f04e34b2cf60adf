#pragma once

#include "platform/Permissions.h"
#include "platform/camera/CameraSystem.h"

namespace kemu::test {

/// Writes a picture of the QR code for `text`, each module a square of `modulePixels` on a side, in a light
/// margin of `marginModules` modules.
void WriteQRCode(const QString& path, const QString& text, int modulePixels = 3, int marginModules = 4);

/// The machine's cameras, which all see `Scene`, and the permission to use them.
class FakeCameras final : public ICameraSystem, public IPermissions
{
public:
    static inline const CameraDevice Front{.Id = "front", .IsFrontFacing = true};
    static inline const CameraDevice Rear{.Id = "rear"};
    static inline const CameraDevice External{.Id = "external", .IsFrontFacing = true, .IsExternal = true};

    /// Takes the place of the real ones for the rest of the test.
    static FakeCameras& Install(std::vector<CameraDevice> devices);

    std::vector<CameraDevice> Devices() const override { return Attached; }
    std::unique_ptr<ICameraFeed> Open(const CameraDevice& device, QSize requestedSize) override;
    bool IsGranted(const QString& /*permission*/) const override { return IsPermitted; }
    void Request(const QString& permission) override { Requested << permission; }

    /// The id of the camera that is on, or nothing.
    QByteArray Running() const { return *_running; }

    std::vector<CameraDevice> Attached;
    bool IsPermitted = true;
    QStringList Requested;
    QImage Scene;

private:
    std::shared_ptr<QByteArray> _running = std::make_shared<QByteArray>();
};

} // namespace kemu::test
