/*
 * Turns the bytes of a picture file into a named `QImage` and works out how far a picture may
 * shrink for the frame it is shown in. Decoding and later reduction both take their target from
 * `CoveringSize`, so they agree on it. The name travels as a text entry inside the image.
 */
#include "storage/media/Textures.h"

#include "platform/Text.h"

#include <QBuffer>
#include <QImageReader>

namespace kemu::storage {

namespace {

constexpr auto NameKey = "Name"_L1;

const char* FormatOf(const QByteArray& file)
{
    if (file.startsWith("\x89PNG"))
        return "PNG";
    if (file.startsWith("\xff\xd8"))
        return "JPEG";
    return nullptr;
}

} // namespace

QImage DecodeTexture(const QByteArray& file, const QString& name, QSize frame)
{
    QImage texture;
    if (const char* format = FormatOf(file)) {
        QBuffer buffer;
        buffer.setData(file);
        QImageReader reader(&buffer, format);
        // Without this the reader could try other formats when the named one doesn't fit the
        // content.
        reader.setAutoDetectImageFormat(false);
        // A JPEG decoder reads a smaller picture directly; others decode it whole and scale it down at once.
        const QSize size = reader.size();
        // A size that cannot be read counts as empty and comes back unchanged, so no scaling is
        // requested.
        if (const QSize covering = CoveringSize(size, frame); covering != size)
            reader.setScaledSize(covering);
        texture = reader.read();
    }
    texture.setText(NameKey, name);
    return texture;
}

QString TextureName(const QImage& texture)
{
    return texture.text(NameKey);
}

QSize CoveringSize(QSize picture, QSize frame)
{
    if (picture.isEmpty() || frame.isEmpty())
        return picture;
    // A 4000x3000 picture in an 800x800 frame gives 1066x800: the height fits and the width
    // overhangs. A 100x100 picture would have to grow to 800x800, so it keeps its own size.
    const QSize covering = picture.scaled(frame, Qt::KeepAspectRatioByExpanding).expandedTo({1, 1});
    return covering.width() <= picture.width() && covering.height() <= picture.height() ? covering : picture;
}

QImage ReduceTexture(const QImage& texture, QSize frame)
{
    const QSize covering = CoveringSize(texture.size(), frame);
    if (covering == texture.size())
        return texture;
    QImage reduced = texture.scaled(covering, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    reduced.setText(NameKey, TextureName(texture));
    return reduced;
}

} // namespace kemu::storage
