#include "platform/camera/PictureCameraSystem.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace kemu {

namespace {

/// The whole picture in the middle of a white frame; an unreadable one leaves the frame blank.
QImage Photograph(const QString& path, QSize size)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();

    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QRect place({}, picture.size().scaled(size, Qt::KeepAspectRatio));
    place.moveCenter(frame.rect().center());
    QPainter painter(&frame);
    // An enlarged code stays sharp without smoothing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, place.width() < picture.width());
    painter.drawImage(place, picture);
    painter.end();
    return frame;
}

class PictureFeed final : public ICameraFeed
{
public:
    PictureFeed(QString path, QSize size) : _path(std::move(path)), _size(size) {}

    void Start() override { _isActive = true; }
    void Stop() override { _isActive = false; }
    bool IsActive() const override { return _isActive; }

    QImage Frame() override
    {
        const QFileInfo file(_path);
        const Version version{file.lastModified(), file.size()};
        if (_isActive && version != _version) {
            _version = version;
            _frame = Photograph(_path, _size);
        }
        return _frame;
    }

private:
    using Version = std::pair<QDateTime, qint64>;

    QString _path;
    QSize _size;
    bool _isActive = false;
    Version _version;
    QImage _frame;
};

} // namespace

std::vector<CameraDevice> PictureCameraSystem::Devices() const
{
    // Facing the user, because the preview of any other camera is turned on its side.
    return {{.Id = _path.toUtf8(), .IsFrontFacing = true, .IsExternal = true}};
}

std::unique_ptr<ICameraFeed> PictureCameraSystem::Open(const CameraDevice& /*device*/, QSize requestedSize)
{
    return std::make_unique<PictureFeed>(_path, requestedSize);
}

} // namespace kemu
