#include "domain/account/Country.h"

#include <cstring>

namespace kemu::domain {

namespace {

/// Pictures of other depths are kept as 32 bits a pixel, so that rows are whole bytes with no colour table.
constexpr int BytesPerPixel = 4;

} // namespace

CountryFlag::CountryFlag(const QImage& flag)
{
    if (flag.isNull()) {
        return;
    }
    const QImage image =
        flag.depth() == BytesPerPixel * 8 ? flag : flag.convertToFormat(QImage::Format_ARGB32);
    _size = image.size();
    _format = image.format();
    // Row by row, since rows may be padded.
    const auto rowBytes = static_cast<qsizetype>(image.width()) * BytesPerPixel;
    QByteArray pixels(rowBytes * image.height(), Qt::Uninitialized);
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(pixels.data() + (y * rowBytes), image.constScanLine(y), rowBytes);
    }
    // Flags are large areas of few colours: even the fastest level shrinks them several times over.
    _packed = qCompress(pixels, 1);
    // The compressor leaves room for the worst case.
    _packed.squeeze();
}

QImage CountryFlag::Image() const
{
    if (IsNull()) {
        return {};
    }
    const QByteArray pixels = qUncompress(_packed);
    QImage image(_size, _format);
    const auto rowBytes = static_cast<qsizetype>(image.width()) * BytesPerPixel;
    if (image.isNull() || pixels.size() != rowBytes * image.height()) {
        return {};
    }
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(image.scanLine(y), pixels.constData() + (y * rowBytes), rowBytes);
    }
    return image;
}

} // namespace kemu::domain
