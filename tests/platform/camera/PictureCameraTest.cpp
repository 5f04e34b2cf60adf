#include "platform/Plugin.h"
#include "platform/camera/PictureCameraSystem.h"
#include "platform/camera/QRCodeReader.h"
#include "support/platform/FakeCameras.h"
#include "support/platform/Testing.h"

#include <QPainter>
#include <QTemporaryDir>

#include <functional>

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

} // namespace
} // namespace kemu::test
