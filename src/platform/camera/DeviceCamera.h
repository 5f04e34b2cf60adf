#pragma once

#include "platform/Task.h"
#include "platform/camera/CameraSystem.h"

#include <QColor>
#include <QSizeF>

#include <stop_token>

namespace kemu {

/// A camera that can be watched and read. Destroying it releases the device. Pixels are listed row by row
/// from the top left; before the first frame there are none, and the size is zero.
class IDeviceCamera
{
public:
    virtual ~IDeviceCamera() = default;

    /// The latest frame; see `ICameraFeed::Frame`.
    virtual QImage Preview() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    QSizeF GetSize() const { return Preview().size(); }
    int Width() const { return Preview().width(); }
    int Height() const { return Preview().height(); }
    virtual bool IsPlaying() const = 0;
    std::vector<QColor> GetPixels() const;
    /// Throws `ArgumentOutOfRange` unless the rectangle lies within the frame.
    std::vector<QColor> GetPixels(int x, int y, int width, int height) const;
    std::vector<QRgb> GetPixels32() const;
    virtual bool IsFrontFacing() const = 0;
};

/// The first camera of one facing. Construction fails when there is none.
class FacingCamera : public IDeviceCamera
{
public:
    static constexpr QSize RequestedSize{640, 480};

    QImage Preview() const override { return _feed->Frame(); }
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override { return _feed->IsActive(); }
    bool IsFrontFacing() const override { return _isFrontFacing; }

protected:
    explicit FacingCamera(bool isFrontFacing);

private:
    bool _isFrontFacing;
    bool _isRunning = false;
    std::unique_ptr<ICameraFeed> _feed;
};

class FrontCam final : public FacingCamera
{
public:
    FrontCam() : FacingCamera(true) {}
};

class RearCam final : public FacingCamera
{
public:
    RearCam() : FacingCamera(false) {}
};

/// An external camera. `Play` asks for the permission itself, and waits until one is plugged in.
class DeviceCameraUsbCam final : public IDeviceCamera
{
public:
    DeviceCameraUsbCam() = default;
    Q_DISABLE_COPY_MOVE(DeviceCameraUsbCam)
    ~DeviceCameraUsbCam() override { _starting.request_stop(); }

    QImage Preview() const override { return _feed ? _feed->Frame() : QImage(); }
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override { return _feed && _feed->IsActive(); }
    bool IsFrontFacing() const override { return true; }

private:
    Task<> StartWhenReady(std::stop_token token);

    std::stop_source _starting;
    std::unique_ptr<ICameraFeed> _feed;
};

} // namespace kemu
