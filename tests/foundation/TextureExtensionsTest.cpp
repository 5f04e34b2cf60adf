/*
 * Exercises the picture helpers on small images built in memory: telling the placeholder picture
 * apart, cropping, scaling and saving temporary files. The crop tests cut from Chart, whose
 * colours encode coordinates, so one pixel of a result shows where it was taken from. The expected
 * values count rows from the bottom, while QImage counts them from the top, so row 0 of a block
 * 120 high is read at y 119.
 */
#include "foundation/TextureExtensions.h"

#include "platform/Exception.h"
#include "support/platform/Testing.h"

#include <QImageReader>

namespace kemu::test {
namespace {

namespace Texture = TextureExtensions;
using enum Texture::CropOptions;

/// Each pixel's red and green tell its column and its row from the bottom.
QImage Chart(int width, int height)
{
    QImage chart(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            chart.setPixel(x, height - 1 - y, qRgb(x, y, 0));
    return chart;
}

TEST(TextureExtensions, OnlyTheQuestionMarkAndNoPictureAreBogus)
{
    QImage picture = QImage::fromData(Texture::BogusPng());
    EXPECT_EQ(picture.pixelColor(2, 0), Qt::red);
    EXPECT_TRUE(Texture::IsBogus(picture));
    EXPECT_TRUE(Texture::IsBogus(QImage()));

    // The size stays the same, so only the pixels can tell this picture from the placeholder.
    picture.setPixelColor(0, 0, Qt::red);
    EXPECT_FALSE(Texture::IsBogus(picture));
}

TEST(TextureExtensions, CropsFromTheAnchorCountingRowsFromTheBottom)
{
    // With 428 x 241 and a block of 120, the free space is 308 x 121. CENTER halves it and drops
    // the fraction, 60.5 becoming 60. CUSTOM measures its offsets 10 and 20 from the top right
    // corner: 308 - 10 = 298 and 121 - 20 = 101.
    const std::tuple<Texture::CropOptions, QPoint> cases[] = {
        {CENTER, {154, 60}},   {BOTTOM_RIGHT, {308, 0}}, {TOP_RIGHT, {308, 121}},
        {BOTTOM_LEFT, {0, 0}}, {TOP_LEFT, {0, 121}},     {CUSTOM, {298, 101}},
    };
    const QImage chart = Chart(428, 241);
    for (const auto& [anchor, corner] : cases) {
        const QImage block = Texture::CropTexture(chart, {120, 120}, anchor, 10, 20);
        ASSERT_EQ(block.size(), QSize(120, 120));
        EXPECT_EQ(block.pixel(0, 119), qRgb(corner.x(), corner.y(), 0)) << static_cast<int>(anchor);
    }
}

TEST(TextureExtensions, ABlockThatDoesNotFitLeavesThePictureWhole)
{
    const QImage chart = Chart(100, 100);
    EXPECT_EQ(Texture::CropTexture(chart, {-1, 10}), chart);
    EXPECT_EQ(Texture::CropTexture(chart, {120, 120}), chart);
    // Every ordered comparison with NaN is false, so a plain "too large" check would let this
    // width through.
    EXPECT_EQ(Texture::CropTexture(chart, {qQNaN(), 1e300}), chart);
    // The free width is 50, so an offset of 51 would start the block at column -1.
    EXPECT_EQ(Texture::CropTexture(chart, {50, 50}, CUSTOM, 51, 0), chart);
    // A block with an empty side does fit, and gives a null picture instead of the whole one.
    EXPECT_TRUE(Texture::CropTexture(chart, {0, 10}).isNull());
}

TEST(TextureExtensions, ScalesBilinearlyFromTheBottomLeft)
{
    QImage source(2, 2, QImage::Format_RGB32);
    source.setPixel(0, 1, qRgb(40, 0, 0));
    source.setPixel(1, 1, qRgb(80, 0, 0));
    source.setPixel(0, 0, qRgb(0, 200, 0));
    source.setPixel(1, 0, qRgb(0, 0, 100));

    const QImage scaled = Texture::Scale(source, 4, 4);

    EXPECT_EQ(scaled.format(), source.format());
    EXPECT_EQ(scaled.pixel(0, 3), qRgb(40, 0, 0));
    // Column 3 of 4 maps to 3 * (2 - 1) / 4 = 0.75 of the way between the source pixels: 40 + 0.75
    // * 40 = 70. The last column therefore does not reach 80.
    EXPECT_EQ(scaled.pixel(3, 3), qRgb(70, 0, 0));
    // Column 2 and row 2 from the bottom both map to 0.5, so this is the mean of all four pixels:
    // red (40 + 80) / 4, green 200 / 4, blue 100 / 4.
    EXPECT_EQ(scaled.pixel(2, 1), qRgb(30, 50, 25));
}

TEST(TextureExtensions, ScalesASourceOfOnePixelButNotOfNone)
{
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::blue);
    EXPECT_EQ(Texture::Scale(dot, 3, 3).pixelColor(2, 0), Qt::blue);
    EXPECT_THROW(Texture::Scale(QImage(), 3, 3), ArgumentOutOfRange);
    EXPECT_THROW(Texture::Scale(dot, -1, 3), ArgumentOutOfRange);
}

TEST(TextureExtensions, TemporaryFilesHoldTheLatestPictureAndNothingElse)
{
    QImage photo = Chart(3, 2);
    photo.setText(u"Location"_s, u"home"_s);
    // A larger picture goes to the same name first, so anything left of it would show in the
    // second file.
    Texture::SaveAsTemporaryPng(Chart(50, 50), u"icon.png"_s);

    const QString path = Texture::SaveAsTemporaryPng(photo, u"icon.png"_s);

    EXPECT_TRUE(path.endsWith(u"/tmp/icon.png"));
    // QImage's comparison also looks at the format, and the one read from the file may differ from
    // the one saved.
    EXPECT_EQ(QImage(path).convertToFormat(photo.format()), photo);
    EXPECT_TRUE(QImage(path).textKeys().isEmpty());
    EXPECT_EQ(QImageReader::imageFormat(Texture::SaveAsTemporaryJpg(photo, u"icon"_s)), "jpeg");
    EXPECT_THROW(Texture::SaveAsTemporaryPng(QImage(), u"icon.png"_s), IoError);
}

} // namespace
} // namespace kemu::test
