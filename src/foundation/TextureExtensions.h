#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <array>

/// Picture operations around downloads and uploads. Crop corners and resampling count rows from the bottom.
namespace kemu::TextureExtensions {

enum class CropOptions
{
    CENTER = 0,
    BOTTOM_RIGHT = 1,
    TOP_RIGHT = 2,
    BOTTOM_LEFT = 3,
    TOP_LEFT = 4,
    CUSTOM = 5,
};

/// A part of a texture, ready for display.
struct Sprite
{
    QImage Texture;
    QRect Rect;
    /// From the bottom-left corner, in fractions of the size.
    QPointF Pivot;
};

/// Red, green, blue and alpha. Unlike `QColor` it holds any value.
using Color = std::array<float, 4>;

/// The red question mark that stands for a picture that could not be decoded, as a PNG file.
QByteArray BogusPng();

/// True for a null picture and for the question mark.
bool IsBogus(const QImage& tex);

bool Equivalent(const QByteArray& bytes1, const QByteArray& bytes2);

/// A 32-bit RGBA copy of the pixels alone.
QImage DeCompress(const QImage& source);

/// Write `fileName` in the data folder's "tmp", replacing it, and give its path. They throw `IoError`.
QString SaveAsTemporaryPng(const QImage& tex, const QString& fileName);
QString SaveAsTemporaryJpg(const QImage& tex, const QString& fileName);

Sprite ToSprite(const QImage& tex);

/// The block of size `crop` at the anchor, or `texture` itself when no such block lies inside it. With
/// `CUSTOM`, `x` and `y` are the distances from the right and the top edge.
QImage CropTexture(const QImage& texture, QSizeF crop, CropOptions options = CropOptions::CENTER, int x = 0,
                   int y = 0);

/// A bilinear resample in the same pixel format. Throws `ArgumentOutOfRange` when either picture has no
/// pixels.
QImage Scale(const QImage& texture, int width, int height);

Color ColorLerpUnclamped(const Color& color1, const Color& color2, float value);

} // namespace kemu::TextureExtensions
