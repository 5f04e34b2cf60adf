#pragma once

#include "platform/Task.h"

#include <QImage>

/// Lets the user cut a picture to the shape and the exact size that the server stores. A crop that is
/// abandoned, replaced by another or given no picture fails with `CropImageFailed`.
namespace kemu::ui::ImageCropper {

struct GameBackground
{
    QImage Background;
    QImage Preview;
    QImage Thumbnail;
};

/// What lies outside the oval is transparent.
Task<QImage> CropWithOvalMask(QImage source, QSize size);
Task<QImage> CropWithRectMask(QImage source, QSize size);

Task<QImage> CropAsPlayerIcon(QImage source);
Task<QImage> CropAsProfileThumbnail(QImage source);
Task<GameBackground> CropAsGameBackground(QImage source);

} // namespace kemu::ui::ImageCropper
