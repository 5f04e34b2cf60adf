/*
 * Makes single-colour images and encodes pictures in memory, as PNG unless told otherwise, so no
 * file is written.
 */
#pragma once

#include <QBuffer>
#include <QImage>

namespace kemu::test {

inline QImage PlainPicture(QColor color, QSize size = {24, 16})
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(color);
    return picture;
}

inline QByteArray Encoded(const QImage& picture, const char* format = "PNG")
{
    QBuffer file;
    picture.save(&file, format);
    return file.data();
}

} // namespace kemu::test
