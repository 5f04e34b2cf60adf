#include "platform/camera/PictureCameraSystem.h"

#include "platform/camera/ReadQRCode.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace kemu {

namespace {

/// The decoder takes the threshold between dark and light for each block of this many pixels on a side from
/// the five blocks by five around it, and at the picture's edge from the five by five nearest inside it. Its
/// last block in a row or column overlaps the one before when the side is not a whole number of blocks.
constexpr int ThresholdBlock = 8;

/// A side under the scan's floor grows to the first whole number of blocks at the floor or above.
constexpr int GrownSide = (MinimumQRFrameSide + ThresholdBlock - 1) / ThresholdBlock * ThresholdBlock;

/// Where along one side of a grown frame a pixel comes from in the picture, whose side is `length`. The
/// picture's own pixels stay where they are. The first pixels past it complete its last block with the ones
/// before, as the decoder's overlapping last block takes them; the next two blocks repeat the two that the
/// decoder's thresholds at the edge reach back to. So the decoder draws the picture's pixels dark or light as
/// it does in the picture itself. The rest repeats the picture's last pixel.
int SourceOf(int position, int length)
{
    if (position < length) {
        return position;
    }
    const int blocks = (length + ThresholdBlock - 1) / ThresholdBlock;
    int source = length - 1;
    if (position < blocks * ThresholdBlock) {
        source = position - ThresholdBlock;
    } else if (blocks >= 5 && position < (blocks + 2) * ThresholdBlock) {
        source = position - 5 * ThresholdBlock;
    }
    return std::clamp(source, 0, length - 1);
}

/// The picture grown to the scan's floor on each side that falls short of it. Scaling it instead, even by a
/// whole factor, or framing it in one colour, changes the thresholds that the decoder reads the code by, and
/// loses codes that the picture itself gives up.
QImage GrownToTheFloor(const QImage& picture)
{
    const QSize size(picture.width() < MinimumQRFrameSide ? GrownSide : picture.width(),
                     picture.height() < MinimumQRFrameSide ? GrownSide : picture.height());
    if (size == picture.size()) {
        return picture;
    }
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage grown(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(SourceOf(y, source.height())));
        auto* to = reinterpret_cast<QRgb*>(grown.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            to[x] = from[SourceOf(x, source.width())];
        }
    }
    return grown;
}

/// The picture as it is, so that a scan sees every pixel of it: scaling it to the requested size, or framing
/// it, loses codes that the picture itself gives up. Only one under the scan's floor on a side grows, and
/// only just past the floor. Transparency shows white, as on paper; an unreadable picture gives a blank
/// frame.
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
    return GrownToTheFloor(picture);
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
