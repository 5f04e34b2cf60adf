#include "storage/media/Textures.h"

#include "platform/Text.h"

namespace kemu::storage {

namespace {

constexpr auto NameKey = "Name"_L1;

} // namespace

QImage DecodeTexture(const QByteArray& file, const QString& name)
{
    QImage texture;
    if (file.startsWith("\x89PNG"))
        texture.loadFromData(file, "PNG");
    else if (file.startsWith("\xff\xd8"))
        texture.loadFromData(file, "JPEG");
    texture.setText(NameKey, name);
    return texture;
}

QString TextureName(const QImage& texture)
{
    return texture.text(NameKey);
}

} // namespace kemu::storage
