#include "platform/Plugin.h"
#include "platform/camera/PictureCameraSystem.h"
#include "platform/camera/QRCodeReader.h"
#include "platform/camera/ReadQRCode.h"
#include "support/platform/FakeCameras.h"
#include "support/platform/Testing.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QTransform>

#include <functional>
#include <iostream>
#include <random>

namespace kemu::test {
namespace {

QImage Canvas(QSize size, QColor color = Qt::white)
{
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(color);
    return canvas;
}

QImage Scaled(const QImage& code, double factor)
{
    return code.scaled(code.size() * factor, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage Rotated(const QImage& code, double degrees)
{
    QImage turned = Canvas(code.size() * 1.5);
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(turned.rect().center());
    painter.rotate(degrees);
    painter.drawImage(-code.rect().center(), code);
    return turned;
}

/// A box blur of the given radius, twice over.
QImage Blurred(const QImage& code, int radius)
{
    QImage picture = code.convertToFormat(QImage::Format_Grayscale8);
    for (int pass = 0; pass < 4; ++pass) {
        QImage next = picture;
        const bool across = pass % 2 == 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                int sum = 0;
                int count = 0;
                for (int d = -radius; d <= radius; ++d) {
                    const int u = across ? x + d : x;
                    const int v = across ? y : y + d;
                    if (picture.rect().contains(u, v)) {
                        sum += picture.constScanLine(v)[u];
                        ++count;
                    }
                }
                next.scanLine(y)[x] = static_cast<uchar>(sum / count);
            }
        }
        picture = next;
    }
    return picture;
}

/// The code small within a large, darker scene, as a photograph of a printed one shows it.
QImage InAScene(const QImage& code, QSize scene, int codeSide, int border)
{
    QImage photo = Canvas(scene, QColor(70, 60, 50));
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRect place(0, 0, codeSide, codeSide);
    place.moveCenter(photo.rect().center());
    painter.fillRect(place.adjusted(-border, -border, border, border), Qt::white);
    painter.drawImage(place, code);
    return photo;
}

/// The code seen from below and to one side: its top edge narrower than its bottom, its left one shorter.
QImage Tilted(const QImage& code, double tilt)
{
    const double w = code.width();
    const double h = code.height();
    QImage photo = Canvas(code.size() * (1 + tilt));
    const QPointF o(w * tilt / 2, h * tilt / 2);
    QTransform transform;
    const bool ok = QTransform::quadToQuad(
        QPolygonF(QRectF(code.rect())),
        QPolygonF({o + QPointF(w * tilt / 2, h * tilt / 3), o + QPointF(w, 0),
                   o + QPointF(w * (1 + tilt / 3), h), o + QPointF(-w * tilt / 3, h * (1 - tilt / 4))}),
        transform);
    if (ok) {
        QPainter painter(&photo);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(transform);
        painter.drawImage(0, 0, code);
    }
    return photo;
}

/// Dark modules at `dark` and light ones at `light`, on a scale of 0 to 255.
QImage Faded(const QImage& code, int dark, int light)
{
    QImage picture = code.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            line[x] = static_cast<uchar>(dark + (light - dark) * line[x] / 255);
        }
    }
    return picture;
}

/// Every pixel off by up to `amount` either way, the same each run.
QImage Noisy(const QImage& code, int amount)
{
    QImage picture = code.convertToFormat(QImage::Format_Grayscale8);
    std::mt19937 random(static_cast<std::mt19937::result_type>(picture.width() * 7919 + amount));
    for (int y = 0; y < picture.height(); ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const int offset = static_cast<int>(random() % static_cast<unsigned>(2 * amount + 1)) - amount;
            line[x] = static_cast<uchar>(std::clamp(line[x] + offset, 0, 255));
        }
    }
    return picture;
}

TEST(PictureCamera, ReadsEveryCodeThatTheDecoderReadsInThePicture)
{
    const QTemporaryDir folder;
    const QString text = u"Guest:mika_t20"_s;
    const QString source = folder.filePath(u"code.png"_s);
    WriteQRCode(source, text);
    const QImage code(source);
    ASSERT_FALSE(code.isNull());

    const std::vector<std::pair<const char*, QImage>> pictures{
        {"as made", code},
        {"tiny", code.scaled(code.size() / 3)},
        {"shrunk", Scaled(code, 0.55)},
        {"enlarged a little", Scaled(code, 1.7)},
        {"enlarged", Scaled(code, 4.6)},
        {"turned", Rotated(Scaled(code, 2.2), 23)},
        {"on its side", Rotated(code, 90)},
        {"blurred", Blurred(Scaled(code, 2.5), 3)},
        {"in a photograph", InAScene(code, {3000, 2000}, 260, 20)},
        {"in a tall photograph", InAScene(code, {1200, 4000}, 300, 30)},
        {"edge to edge", InAScene(code, {520, 470}, 460, 0)},
    };
    const IQRCodeReader& reader = LoadPlugin<IQRCodeReader>(u"ZXingReader"_s);
    const QString path = folder.filePath(u"picture.png"_s);
    PictureCameraSystem cameras(path);

    for (const auto& [name, picture] : pictures) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(picture.save(path));
        ASSERT_EQ(reader.Read(QImage(path)), text);

        const auto feed = cameras.Open(cameras.Devices().at(0), {640, 480});
        feed->Start();
        const QImage frame = feed->Frame();
        EXPECT_EQ(reader.Read(frame), text) << frame.width() << "x" << frame.height();
    }
}

struct Photo
{
    std::string Name;
    QString Text;
    QImage Picture;
};

/// The texts of the corpora's codes: a guest's name, a shop's entry and a guest's token, of three sizes.
std::vector<QString> CorpusTexts()
{
    return {
        u"Guest:mika_t20"_s,
        u"https://kemu.example/ProEntry?shop=4412&machine=KM-0931-77"_s,
        u"https://kemu.example/guest?board=KM-0931-77&shop=4412&token=Q2FsbCBtZSB3aGVuIHlvdSBnZXQgdGhpcw"_s,
    };
}

/// Codes of three sizes of text, each as photographs of many sizes, tiny ones most of all, sharp or soft,
/// turned, tilted, faded, noisy and small within a larger scene.
std::vector<Photo> Corpus(const QTemporaryDir& folder)
{
    std::vector<Photo> photos;
    for (const QString& text : CorpusTexts()) {
        const QString source = folder.filePath(u"code.png"_s);
        WriteQRCode(source, text, 12);
        const QImage code = QImage(source).convertToFormat(QImage::Format_RGB32);
        const auto add = [&](std::string name, const QImage& picture) {
            photos.push_back({std::to_string(text.size()) + " letters, " + std::move(name), text, picture});
        };
        const auto side = [&](int pixels, Qt::TransformationMode mode = Qt::SmoothTransformation) {
            return code.scaled(pixels, pixels, Qt::KeepAspectRatio, mode);
        };
        for (int pixels = 21; pixels < 100; pixels += 6) {
            add("smooth " + std::to_string(pixels), side(pixels));
            add("sharp " + std::to_string(pixels), side(pixels, Qt::FastTransformation));
        }
        for (const int pixels : {100, 101, 130, 200, 330, 700}) {
            add("smooth " + std::to_string(pixels), side(pixels));
            add("sharp " + std::to_string(pixels), side(pixels, Qt::FastTransformation));
        }
        for (const int pixels : {45, 60, 75, 90, 120, 200}) {
            for (const int radius : {1, 2}) {
                add("blurred " + std::to_string(radius) + " at " + std::to_string(pixels),
                    Blurred(side(pixels), radius * pixels / 60 + 1));
            }
        }
        for (const int pixels : {50, 64, 80, 98, 150}) {
            for (const int degrees : {7, 20, 45}) {
                add("turned " + std::to_string(degrees) + " at " + std::to_string(pixels),
                    Rotated(side(pixels), degrees));
            }
            for (const double tilt : {0.15, 0.35}) {
                add("tilted " + std::to_string(tilt) + " at " + std::to_string(pixels),
                    Tilted(side(pixels), tilt));
            }
        }
        for (const int pixels : {45, 70, 95, 150}) {
            add("faded at " + std::to_string(pixels), Faded(side(pixels), 100, 160));
            add("dim at " + std::to_string(pixels), Faded(side(pixels), 20, 90));
            add("noisy at " + std::to_string(pixels), Noisy(side(pixels), 40));
            add("blurred and noisy at " + std::to_string(pixels), Noisy(Blurred(side(pixels), 1), 25));
        }
        for (const auto& [scene, pixels] : std::vector<std::pair<QSize, int>>{{{96, 72}, 56},
                                                                              {{98, 98}, 70},
                                                                              {{140, 90}, 60},
                                                                              {{320, 240}, 90},
                                                                              {{640, 480}, 120},
                                                                              {{1600, 1200}, 160},
                                                                              {{60, 200}, 50}}) {
            add("in a " + std::to_string(scene.width()) + "x" + std::to_string(scene.height()) + " scene",
                InAScene(side(pixels), scene, pixels, 4));
        }
    }
    return photos;
}

/// Codes that reach the picture's edge, or nearly: made with no margin and with one module of it, at every
/// size from 21 to 99 pixels, dark on light and light on dark, sharp and blurred.
std::vector<Photo> CodesWithoutAMargin(const QTemporaryDir& folder)
{
    std::vector<Photo> photos;
    for (const QString& text : {u"Guest:mika_t20"_s, u"https://kemu.example/ProEntry?shop=4412"_s}) {
        for (const int margin : {0, 1}) {
            const QString source = folder.filePath(u"code.png"_s);
            WriteQRCode(source, text, 1, margin);
            const QImage code = QImage(source).convertToFormat(QImage::Format_RGB32);
            for (int pixels = std::max(21, code.width()); pixels < MinimumQRFrameSide; ++pixels) {
                for (const bool inverted : {false, true}) {
                    for (const bool blurred : {false, true}) {
                        QImage picture = blurred ? Blurred(code.scaled(pixels, pixels), 1)
                                                 : code.scaled(pixels, pixels, Qt::KeepAspectRatio,
                                                               Qt::FastTransformation);
                        if (inverted) {
                            picture.invertPixels();
                        }
                        const std::string name = std::to_string(text.size()) + " letters, margin " +
                                                 std::to_string(margin) + ", " + std::to_string(pixels) +
                                                 " px" + (inverted ? ", inverted" : "") +
                                                 (blurred ? ", blurred" : "");
                        photos.push_back({name, text, picture});
                    }
                }
            }
        }
    }
    return photos;
}

/// The picture as a JPEG file of the given quality shows it.
QImage AsJpeg(const QImage& picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", quality);
    return QImage::fromData(bytes, "JPG");
}

/// Photographs of codes printed with a thin margin, about as large as the scan's floor: 95 to 105 pixels on a
/// side, one side up to two pixels longer or shorter than the other, blurred and compressed as JPEG.
std::vector<Photo> CodesAboutTheFloor(const QTemporaryDir& folder)
{
    std::vector<Photo> photos;
    for (const QString& text : {u"Guest:mika_t20"_s, u"https://kemu.example/ProEntry?shop=4412"_s}) {
        for (const int margin : {1, 2}) {
            const QString source = folder.filePath(u"code.png"_s);
            WriteQRCode(source, text, 1, margin);
            const QImage code = QImage(source).convertToFormat(QImage::Format_RGB32);
            for (int width = 95; width <= 105; ++width) {
                for (int height = width - 2; height <= width + 2; ++height) {
                    for (const auto& [radius, quality] : {std::pair(1, 20), {1, 50}, {1, 95}, {2, 35}}) {
                        const QImage scaled =
                            code.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                        photos.push_back({std::to_string(text.size()) + " letters, margin " +
                                              std::to_string(margin) + ", " + std::to_string(width) + "x" +
                                              std::to_string(height) + ", blurred " + std::to_string(radius) +
                                              ", quality " + std::to_string(quality),
                                          text, AsJpeg(Blurred(scaled, radius), quality)});
                    }
                }
            }
        }
    }
    return photos;
}

/// Codes as made and scaled to every width and height from 40 to 99 pixels, each with heights and widths at
/// steps of five from its own and with a side of 150, sharp as PNG and compressed as JPEG.
std::vector<Photo> CodesUnderTheFloor(const QTemporaryDir& folder)
{
    std::vector<QSize> sizes;
    for (int width = 40; width < MinimumQRFrameSide; ++width) {
        for (int height = 40 + (width - 40) % 5; height < MinimumQRFrameSide; height += 5) {
            sizes.emplace_back(width, height);
        }
        sizes.emplace_back(width, 150);
        sizes.emplace_back(150, width);
    }
    std::vector<Photo> photos;
    for (const QString& text : CorpusTexts()) {
        const QString source = folder.filePath(u"code.png"_s);
        WriteQRCode(source, text);
        const QImage code = QImage(source).convertToFormat(QImage::Format_RGB32);
        for (const QSize size : sizes) {
            const QImage scaled = code.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const std::string name = std::to_string(text.size()) + " letters, " +
                                     std::to_string(size.width()) + "x" + std::to_string(size.height());
            photos.push_back({name + ", PNG", text, scaled});
            photos.push_back({name + ", JPEG", text, AsJpeg(scaled, 75)});
        }
    }
    return photos;
}

/// Whether the frame shows the picture from `at` on, each of its pixels unchanged but standing `factor` times
/// across and down.
bool ShowsAt(const QImage& frame, const QImage& picture, QSize factor, QPoint at)
{
    for (int y = 0; y < picture.height() * factor.height(); ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(frame.constScanLine(at.y() + y)) + at.x();
        const auto* own = reinterpret_cast<const QRgb*>(picture.constScanLine(y / factor.height()));
        for (int x = 0; x < picture.width() * factor.width(); ++x) {
            if (shown[x] != own[x / factor.width()]) {
                return false;
            }
        }
    }
    return true;
}

/// Whether the frame shows the picture unchanged, or enlarged by a whole factor across and down, each side as
/// long as the frame's or grown by a margin to a few pixels past the scan's floor at most.
bool ShowsWhole(const QImage& frame, const QImage& picture)
{
    const auto fits = [](int enlarged, int grown) {
        return enlarged >= MinimumQRFrameSide ? grown == enlarged
                                              : grown >= MinimumQRFrameSide && grown <= 104;
    };
    for (int across = 1; across * picture.width() <= frame.width(); ++across) {
        for (int down = 1; down * picture.height() <= frame.height(); ++down) {
            const QSize factor(across, down);
            const QSize enlarged(picture.width() * across, picture.height() * down);
            if (!fits(enlarged.width(), frame.width()) || !fits(enlarged.height(), frame.height())) {
                continue;
            }
            for (int y = 0; y <= frame.height() - enlarged.height(); ++y) {
                for (int x = 0; x <= frame.width() - enlarged.width(); ++x) {
                    if (ShowsAt(frame, picture, factor, {x, y})) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

/// Each photo as a file: whatever the decoder reads in it, the camera that shows it reads too. A small one
/// grows to the scan's floor, or a few pixels past it, its own pixels unchanged but for a whole factor that
/// they may be enlarged by.
void ExpectTheCameraToReadWhatTheDecoderReads(const QTemporaryDir& folder, const std::vector<Photo>& photos)
{
    const IQRCodeReader& reader = LoadPlugin<IQRCodeReader>(u"ZXingReader"_s);
    const QString path = folder.filePath(u"picture.png"_s);
    PictureCameraSystem cameras(path);

    int readDirectly = 0;
    int readByCamera = 0;
    for (const auto& [name, text, picture] : photos) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(picture.save(path));
        const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
        const bool direct = reader.Read(saved) == text;

        const auto feed = cameras.Open(cameras.Devices().at(0), {640, 480});
        feed->Start();
        const QImage frame = feed->Frame();
        for (const auto& [side, shown] :
             {std::pair(saved.width(), frame.width()), {saved.height(), frame.height()}}) {
            if (side >= MinimumQRFrameSide) {
                EXPECT_EQ(shown, side);
            }
        }
        EXPECT_TRUE(ShowsWhole(frame.convertToFormat(QImage::Format_RGB32), saved))
            << "The picture's own pixels change in a " << frame.width() << "x" << frame.height() << " frame.";
        const bool camera = reader.Read(frame) == text;
        readDirectly += direct ? 1 : 0;
        readByCamera += camera ? 1 : 0;
        if (direct) {
            EXPECT_TRUE(camera);
        }
    }
    std::cout << photos.size() << " pictures: the decoder reads " << readDirectly << ", the camera "
              << readByCamera << "\n";
}

TEST(PictureCamera, ReadsEveryCodeOfACorpusThatTheDecoderReadsInThePicture)
{
    const QTemporaryDir folder;
    ExpectTheCameraToReadWhatTheDecoderReads(folder, Corpus(folder));
}

TEST(PictureCamera, ReadsCodesAboutTheScansFloorThatTheDecoderReadsInThePicture)
{
    const QTemporaryDir folder;
    ExpectTheCameraToReadWhatTheDecoderReads(folder, CodesAboutTheFloor(folder));
}

TEST(PictureCamera, ReadsSmallCodesWithoutAMarginThatTheDecoderReadsInThePicture)
{
    const QTemporaryDir folder;
    ExpectTheCameraToReadWhatTheDecoderReads(folder, CodesWithoutAMargin(folder));
}

TEST(PictureCamera, ReadsCodesScaledUnderTheScansFloorThatTheDecoderReadsInThePicture)
{
    const QTemporaryDir folder;
    ExpectTheCameraToReadWhatTheDecoderReads(folder, CodesUnderTheFloor(folder));
}

} // namespace
} // namespace kemu::test
