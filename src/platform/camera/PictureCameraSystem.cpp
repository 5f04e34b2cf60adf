#include "platform/camera/PictureCameraSystem.h"

#include "platform/Plugin.h"
#include "platform/Text.h"
#include "platform/camera/QRCodeReader.h"
#include "platform/camera/ReadQRCode.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <array>
#include <vector>

namespace kemu {

namespace {

/// The side of the decoder's threshold blocks.
constexpr int ThresholdBlock = 8;

/// A side under the scan's floor grows to the first whole number of the decoder's threshold blocks at the
/// floor or above.
constexpr int GrownSide = (MinimumQRFrameSide + ThresholdBlock - 1) / ThresholdBlock * ThresholdBlock;

/// The lightest grey of the quiet zone that a small picture grows by. Whiter ones raise the decoder's
/// thresholds at the picture's edge so far that blurred codes reaching it are lost; a few shades darker lose
/// faded ones. Measured over codes of 21 to 99 pixels made without a margin.
constexpr int QuietGreyCeiling = 185;

/// The largest whole factor that a small picture's short side is enlarged by, where no margin alone gives up
/// its code. Up to it the scan reads every code of 40 to 99 pixels on a side, sharp or compressed, that the
/// decoder reads in the picture, bar a few of about a pixel a module, which a larger factor seldom saves.
constexpr int LargestEnlargement = 3;

/// The grey of a quiet zone around the picture's code: as much lighter than the middle between its dark and
/// its light parts (the means of its darkest and lightest tenth) as that middle is above black, up to the
/// ceiling. The decoder takes a block of one shade for light and sets its threshold at half that shade, so
/// the margin's threshold is the code's own.
int QuietGreyOf(const QImage& picture)
{
    std::array<qint64, 256> counts{};
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            ++counts.at(static_cast<std::size_t>(qGray(line[x])));
        }
    }
    const qint64 tenth = std::max<qint64>(1, qint64{picture.width()} * picture.height() / 10);
    // The mean of the first tenth of the pixels met going through the greys in the given direction.
    const auto meanOfTenth = [&](int first, int step) {
        qint64 taken = 0;
        qint64 sum = 0;
        for (int grey = first; grey >= 0 && grey <= 255 && taken < tenth; grey += step) {
            const qint64 take = std::min(counts.at(static_cast<std::size_t>(grey)), tenth - taken);
            taken += take;
            sum += take * grey;
        }
        return sum / taken;
    };
    return static_cast<int>(std::min<qint64>(QuietGreyCeiling, meanOfTenth(0, 1) + meanOfTenth(255, -1)));
}

/// Where a picture lies in the margin that it grows by.
enum class Place
{
    TopLeft,
    Centred,
    /// Half a threshold block in from the top left, so that the decoder's blocks fall midway across those of
    /// a picture at the top left.
    HalfABlockIn,
};

/// The picture grown on each side that falls short of the scan's floor to `side`, its own pixels unchanged,
/// at its `place` in the margin, and the rest in the `grey` of a quiet zone. A code that reaches the
/// picture's edge so gets the quiet zone that it lacks. Scaling the picture smoothly instead changes the
/// thresholds that the decoder reads the code by, and repeating its edge copies parts of the code's finder
/// patterns into the margin: both lose codes that the picture itself gives up.
QImage Grown(const QImage& picture, int side, int grey, Place place)
{
    const QSize size(picture.width() < MinimumQRFrameSide ? side : picture.width(),
                     picture.height() < MinimumQRFrameSide ? side : picture.height());
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(qRgb(grey, grey, grey));
    const QSize room = size - picture.size();
    const int halfABlock = ThresholdBlock / 2;
    const QPoint at = place == Place::Centred ? QPoint(room.width() / 2, room.height() / 2)
                      : place == Place::HalfABlockIn
                          ? QPoint(std::min(room.width(), halfABlock), std::min(room.height(), halfABlock))
                          : QPoint();
    QPainter(&grown).drawImage(at, picture);
    return grown;
}

/// The picture with each of its pixels a block of `factor` of them across and down, so that the decoder's
/// thresholds fall otherwise on the code's modules while no pixel takes a colour that the picture lacks.
QImage Enlarged(const QImage& picture, QSize factor)
{
    return picture.scaled(picture.width() * factor.width(), picture.height() * factor.height(),
                          Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

/// The whole factors that the picture may be enlarged by, each side short of the scan's floor by one of its
/// own up to the largest and each other side by none, the fewest pixels first and as it is before them all.
std::vector<QSize> EnlargementsOf(QSize size)
{
    const auto upTo = [](int side) { return side < MinimumQRFrameSide ? LargestEnlargement : 1; };
    std::vector<QSize> factors;
    for (int across = 1; across <= upTo(size.width()); ++across) {
        for (int down = 1; down <= upTo(size.height()); ++down) {
            factors.emplace_back(across, down);
        }
    }
    std::ranges::stable_sort(factors, {}, [](QSize factor) { return factor.width() * factor.height(); });
    return factors;
}

/// The picture grown to the scan's floor, so that the scan reads in it the code that the decoder reads in the
/// picture as it is. A grey margin of whole threshold blocks to its right and below suits most codes, above
/// all those that reach the picture's edge. The decoder's thresholds shift with the picture's size, though,
/// and a blurred code with a thin margin of its own, a side a few pixels short, may be read only in another
/// margin: narrower, around the picture, half a block in, or white as paper. A code of a pixel or two a
/// module may be read in none of them, but once the picture is enlarged, each side by a whole factor. Where
/// the scan would lose the code, those are tried in turn, smallest first, until one gives up what the
/// picture does.
QImage GrownToTheFloor(const QImage& picture)
{
    if (picture.width() >= MinimumQRFrameSide && picture.height() >= MinimumQRFrameSide) {
        return picture;
    }
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const int quiet = QuietGreyOf(source);
    QImage grown = Grown(source, GrownSide, quiet, Place::TopLeft);
    const IQRCodeReader& reader = LoadPlugin<IQRCodeReader>(u"ZXingReader"_s);
    if (reader.Read(grown)) {
        return grown;
    }
    const std::optional<QString> text = reader.Read(source);
    if (!text) {
        return grown;
    }
    for (const QSize factor : EnlargementsOf(source.size())) {
        const QImage enlarged = Enlarged(source, factor);
        if (enlarged.width() >= MinimumQRFrameSide && enlarged.height() >= MinimumQRFrameSide) {
            if (reader.Read(enlarged) == text) {
                return enlarged;
            }
            continue;
        }
        for (int side = GrownSide; side >= MinimumQRFrameSide; --side) {
            for (const Place place : {Place::TopLeft, Place::Centred, Place::HalfABlockIn}) {
                for (const int grey : {quiet, 255}) {
                    QImage other = Grown(enlarged, side, grey, place);
                    if (reader.Read(other) == text) {
                        return other;
                    }
                }
            }
        }
    }
    return grown;
}

/// The picture as it is, so that a scan sees every pixel of it: scaling it to the requested size loses codes
/// that the picture itself gives up. Only one under the scan's floor on a side grows, by a margin to a few
/// pixels past the floor at most or by a whole factor. Transparency shows white, as on paper; an unreadable
/// picture gives a blank frame.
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
