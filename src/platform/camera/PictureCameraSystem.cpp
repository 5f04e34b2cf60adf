#include "platform/camera/PictureCameraSystem.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace kemu {

namespace {

/// The picture as it is, so that a scan sees every pixel of it: scaling it to the requested size, or framing
/// it, loses codes that the picture itself gives up. One smaller than the requested size both ways is
/// enlarged by the largest whole factor that fits, which only repeats pixels. Transparency shows white, as on
/// paper; an unreadable picture gives a blank frame.
QImage Photograph(const QString& path, QSize size)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull()) {
        QImage blank(size, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }

    if (picture.hasAlphaChannel()) {
        QImage flat(picture.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, picture);
        picture = flat;
    }
    const int factor = std::min(size.width() / picture.width(), size.height() / picture.height());
    return factor > 1 ? picture.scaled(picture.size() * factor) : picture;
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
