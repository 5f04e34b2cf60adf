/*
 * Converts, crops, scales and encodes pictures held as `QImage`. Crop corners and resampling count
 * rows from the bottom while `QImage` stores the top row first, so `CropTexture` and `Scale` each
 * translate between the two. `DeCompress` brings a picture to plain RGBA, and both the
 * temporary-file writers and the placeholder test rely on it. The functions leave their arguments
 * unchanged and share no state.
 */
#include "foundation/TextureExtensions.h"

#include "platform/DataFolder.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kemu::TextureExtensions {
namespace {

constexpr QImage::Format Rgba = QImage::Format_RGBA8888;

// `BogusPng` and `IsBogus` both use this drawing, so they always agree. After a change to it,
// files encoded from the old drawing are no longer recognised.
QImage BogusPicture()
{
    // clang-format off
    constexpr std::array<std::string_view, 8> Rows{
        "..####..",
        ".##..##.",
        ".##..##.",
        "....##..",
        "...##...",
        "........",
        "...##...",
        "...##...",
    };
    // clang-format on
    QImage picture(Rows.size(), Rows.size(), QImage::Format_RGB888);
    for (int y = 0; const std::string_view row : Rows) {
        for (int x = 0; const char pixel : row)
            picture.setPixelColor(x++, y, pixel == '#' ? Qt::red : Qt::white);
        ++y;
    }
    return picture;
}

QByteArray Encode(const QImage& picture, const char* format)
{
    QBuffer buffer;
    if (!picture.save(&buffer, format))
        throw IoError(u"The picture could not be encoded as %1."_s.arg(QLatin1StringView(format)));
    return buffer.data();
}

QString SaveAsTemporary(const QImage& tex, const QString& fileName, const char* format)
{
    const QString path = DataFolder::PersistentPath("tmp/"_L1 + fileName);
    Files::Write(path, Encode(DeCompress(tex), format));
    return path;
}

/// The bottom-left corner of the block to cut.
QPointF CropCorner(QSizeF size, QSizeF crop, CropOptions options, QPointF offset)
{
    // Negative where the crop is larger than the picture. The block then fails the bounds test in
    // `CropTexture`, which returns the whole texture.
    const QPointF spare(size.width() - crop.width(), size.height() - crop.height());
    switch (options) {
    case CropOptions::CENTER:
        return spare / 2;
    case CropOptions::BOTTOM_RIGHT:
        return {spare.x(), 0};
    case CropOptions::TOP_RIGHT:
        return spare;
    case CropOptions::TOP_LEFT:
        return {0, spare.y()};
    case CropOptions::CUSTOM: {
        // In a picture 100 wide, a crop of 40 with an x of 10 gives 60 - 10 = 50, so the block
        // ends 10 before the right edge. An x of -50 gives 110, which is past the width and falls
        // back to 0.
        const QPointF corner = spare - offset;
        return {corner.x() > size.width() ? 0 : corner.x(), corner.y() > size.height() ? 0 : corner.y()};
    }
    case CropOptions::BOTTOM_LEFT:
        break;
    }
    return {};
}

/// The two source rows or columns that an output row or column lies between.
struct Neighbours
{
    Neighbours(int index, int outputSize, int sourceSize)
    {
        const int last = sourceSize - 1;
        // Row 3 of 4 output rows over 4 source rows lies at 3 * (3 / 4) = 2.25: between rows 2 and
        // 3, with a weight of 0.25 for row 3. A source of one row gives 0 for both neighbours, so
        // no read goes past the end.
        const float position =
            static_cast<float>(index) * (static_cast<float>(last) / static_cast<float>(outputSize));
        Low = std::min(static_cast<int>(position), last);
        High = std::min(Low + 1, last);
        Weight = position - static_cast<float>(Low);
    }

    int Low;
    int High;
    float Weight;
};

Color ColorAt(const uchar* row, int column)
{
    Color color;
    std::copy_n(row + static_cast<std::size_t>(column) * color.size(), color.size(), color.begin());
    return color;
}

Color Between(const uchar* row, const Neighbours& columns)
{
    return ColorLerpUnclamped(ColorAt(row, columns.Low), ColorAt(row, columns.High), columns.Weight);
}

} // namespace

QByteArray BogusPng()
{
    return Encode(BogusPicture(), "PNG");
}

bool IsBogus(const QImage& tex)
{
    if (tex.isNull())
        return true;
    // Pixels, not PNG bytes: those differ from encoder to encoder.
    const QImage bogus = BogusPicture();
    // `QImage` can call equal pixels in different formats unequal, and the drawing is RGB888, so
    // both sides are converted first.
    return tex.size() == bogus.size() && DeCompress(tex) == DeCompress(bogus);
}

bool Equivalent(const QByteArray& bytes1, const QByteArray& bytes2)
{
    return bytes1 == bytes2;
}

QImage DeCompress(const QImage& source)
{
    // Wrapping the pixels anew leaves behind the source's text fields, which an upload would carry along.
    const QImage rgba = source.convertToFormat(Rgba);
    // The wrapping image only borrows the buffer of `rgba`, so `copy` has to give the result
    // pixels of its own before `rgba` is destroyed.
    return QImage(rgba.constBits(), rgba.width(), rgba.height(), rgba.bytesPerLine(), Rgba).copy();
}

QString SaveAsTemporaryPng(const QImage& tex, const QString& fileName)
{
    return SaveAsTemporary(tex, fileName, "PNG");
}

QString SaveAsTemporaryJpg(const QImage& tex, const QString& fileName)
{
    return SaveAsTemporary(tex, fileName, "JPEG");
}

Sprite ToSprite(const QImage& tex)
{
    return {.Texture = tex, .Rect = tex.rect(), .Pivot = {0, 0}};
}

QImage CropTexture(const QImage& texture, QSizeF crop, CropOptions options, int x, int y)
{
    // A default `QSizeF` is -1 x -1, which is invalid and so means no crop. A side of exactly 0 is
    // valid but empty and gives a null image.
    if (!crop.isValid())
        return texture;
    if (crop.isEmpty())
        return {};
    const QPointF corner = CropCorner(texture.size(), crop, options, QPointF(x, y));
    const bool fits = corner.x() >= 0 && corner.y() >= 0 && corner.x() + crop.width() <= texture.width() &&
                      corner.y() + crop.height() <= texture.height();
    if (!fits)
        return texture;
    const QSize size(static_cast<int>(crop.width()), static_cast<int>(crop.height()));
    // Turns the bottom-based corner into a top-based one: with a height of 100, a block 40 high at
    // y 10 starts at row 100 - 10 - 40 = 50.
    const QPoint topLeft(static_cast<int>(corner.x()),
                         texture.height() - static_cast<int>(corner.y()) - size.height());
    // A crop of 0.5 x 0.5 passes the earlier tests but truncates to 0 x 0, and `copy` would take
    // such a null rectangle for the whole picture.
    return size.isEmpty() ? QImage() : texture.copy(QRect(topLeft, size));
}

QImage Scale(const QImage& texture, int width, int height)
{
    // Mirrored so that row 0 is the bottom one. The loop below fills the output from its last scan
    // line upwards, which turns the picture upright again.
    const QImage source = texture.convertToFormat(Rgba).mirrored();
    QImage scaled(width, height, Rgba);
    // A width or height below 1 makes `scaled` null, so this must come before the loops touch any
    // scan line.
    if (source.isNull() || scaled.isNull()) {
        throw ArgumentOutOfRange(u"Cannot scale %1 x %2 pixels to %3 x %4."_s.arg(texture.width())
                                     .arg(texture.height())
                                     .arg(width)
                                     .arg(height));
    }
    for (int i = 0; i < height; ++i) {
        const Neighbours rows(i, height, source.height());
        const uchar* const low = source.constScanLine(rows.Low);
        const uchar* const high = source.constScanLine(rows.High);
        uchar* out = scaled.scanLine(height - 1 - i);
        for (int j = 0; j < width; ++j) {
            const Neighbours columns(j, width, source.width());
            // Blends along the columns in both source rows, then between the rows. The weights lie
            // between 0 and 1, so each channel stays within 0 to 255 and fits the cast.
            for (const float channel :
                 ColorLerpUnclamped(Between(low, columns), Between(high, columns), rows.Weight)) {
                *out++ = static_cast<uchar>(std::lround(channel));
            }
        }
    }
    return scaled.convertToFormat(texture.format());
}

Color ColorLerpUnclamped(const Color& color1, const Color& color2, float value)
{
    Color mixed;
    // A `value` outside 0 to 1 extrapolates: from 10 to 20, 1.5 gives 25.
    std::ranges::transform(color1, color2, mixed.begin(),
                           [value](float from, float to) { return from + (to - from) * value; });
    return mixed;
}

} // namespace kemu::TextureExtensions
