#pragma once

#include <QImage>

namespace kemu::storage {

/// Decodes a PNG or JPEG file and names the picture; anything else gives a null one. What a server
/// sends never reaches Qt's other decoders. Safe to use from any thread. With a `frame`, a picture
/// larger than that is decoded at `CoveringSize` of it.
QImage DecodeTexture(const QByteArray& file, const QString& name, QSize frame = {});

/// Where a picture came from: its cache file's name, or the host that it was downloaded from.
QString TextureName(const QImage& texture);

/// The least size of the picture's shape that still covers `frame`, in pixels, so that it can be cut and
/// scaled to that frame, or to any smaller one, without losing detail. Never larger than `picture`, and
/// `picture` itself for an empty frame.
QSize CoveringSize(QSize picture, QSize frame);

/// `texture` at `CoveringSize`, with its name; itself when that is its size.
QImage ReduceTexture(const QImage& texture, QSize frame);

} // namespace kemu::storage
