#include "platform/camera/CameraSystem.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <utility>

namespace kemu {

namespace {

/// The null format, which leaves the choice to the camera, when it lists none.
QCameraFormat NearestFormat(const QCameraDevice& device, QSize size)
{
    const auto formats = device.videoFormats();
    const auto nearest = std::ranges::min_element(formats, {}, [size](const QCameraFormat& format) {
        const QSize difference = format.resolution() - size;
        return std::pair(qAbs(difference.width()) + qAbs(difference.height()), -format.maxFrameRate());
    });
    return nearest == formats.end() ? QCameraFormat() : *nearest;
}

class MultimediaFeed final : public ICameraFeed
{
public:
    MultimediaFeed(const QCameraDevice& device, QSize size) : _camera(device)
    {
        _camera.setCameraFormat(NearestFormat(device, size));
        _session.setCamera(&_camera);
        _session.setVideoSink(&_sink);
        QObject::connect(&_sink, &QVideoSink::videoFrameChanged, &_sink, [this](const QVideoFrame& frame) {
            if (IsActive()) {
                _arrived = frame;
            }
        });
        QObject::connect(&_camera, &QCamera::errorOccurred, &_camera, [](QCamera::Error, const QString& why) {
            qWarning("The camera failed: %s", qUtf8Printable(why));
        });
    }

    void Start() override { _camera.start(); }

    void Stop() override
    {
        _camera.stop();
        _arrived = {};
        _frame = {};
    }

    bool IsActive() const override { return _camera.isActive(); }

    /// Converts only the frames that somebody looks at.
    QImage Frame() override
    {
        if (_arrived.isValid()) {
            _frame = std::exchange(_arrived, {}).toImage();
        }
        return _frame;
    }

private:
    QVideoFrame _arrived;
    QImage _frame;
    QCamera _camera;
    QVideoSink _sink;
    QMediaCaptureSession _session;
};

} // namespace

class MultimediaCameras final : public QObject, public ICameraSystem
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "kemu.ICameraSystem")
    Q_INTERFACES(kemu::ICameraSystem)

public:
    std::vector<CameraDevice> Devices() const override
    {
        std::vector<CameraDevice> devices;
        for (const QCameraDevice& input : QMediaDevices::videoInputs()) {
            // A web cam does not say where it looks, and nearly always looks at the user.
            devices.push_back({.Id = input.id(),
                               .IsFrontFacing = input.position() != QCameraDevice::BackFace,
                               .IsExternal = input.position() == QCameraDevice::UnspecifiedPosition});
        }
        return devices;
    }

    /// A device that has been unplugged since gives a feed that never becomes active.
    std::unique_ptr<ICameraFeed> Open(const CameraDevice& device, QSize requestedSize) override
    {
        const auto inputs = QMediaDevices::videoInputs();
        const auto input = std::ranges::find(inputs, device.Id, &QCameraDevice::id);
        return std::make_unique<MultimediaFeed>(input == inputs.end() ? QCameraDevice() : *input,
                                                requestedSize);
    }
};

} // namespace kemu

#include "MultimediaCameras.moc"
