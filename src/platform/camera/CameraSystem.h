#pragma once

#include <QImage>
#include <QObject>

#include <memory>
#include <vector>

namespace kemu {

struct CameraDevice
{
    QByteArray Id;
    bool IsFrontFacing = false;
    /// Plugged in rather than built in.
    bool IsExternal = false;
};

/// The pictures of one camera. Destroying the feed releases the camera.
class ICameraFeed
{
public:
    virtual ~ICameraFeed() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;

    /// The latest frame, null before the first. Its `cacheKey` stays the same until another arrives.
    virtual QImage Frame() = 0;
};

/// The machine's cameras. Main thread only.
class ICameraSystem
{
public:
    virtual ~ICameraSystem() = default;

    virtual std::vector<CameraDevice> Devices() const = 0;

    /// A stopped feed whose frames are as near to `requestedSize` as the camera can make them.
    virtual std::unique_ptr<ICameraFeed> Open(const CameraDevice& device, QSize requestedSize) = 0;

    static std::shared_ptr<ICameraSystem> CreateDefault();
};

} // namespace kemu

Q_DECLARE_INTERFACE(kemu::ICameraSystem, "kemu.ICameraSystem")
