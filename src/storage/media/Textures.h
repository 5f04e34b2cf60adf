#pragma once

#include <QImage>

namespace kemu::storage {

/// Decodes a PNG or JPEG file and names the picture; anything else gives a null one. What a server
/// sends never reaches Qt's other decoders. Safe to use from any thread.
QImage DecodeTexture(const QByteArray& file, const QString& name);

/// Where a picture came from: its cache file's name, or the host that it was downloaded from.
QString TextureName(const QImage& texture);

} // namespace kemu::storage
