/*
 * Sends a picture through the crop panel and returns what the user cut out. Crop opens the panel
 * and waits on the completion carried in its parameter; the other functions choose the mask and
 * the size. A game background is cropped by the user once, and its two smaller pictures are
 * derived from that result.
 */
#include "ui/components/pictures/ImageCropper.h"

#include "foundation/TextureExtensions.h"
#include "ui/components/params/ImageCropperParam.h"
#include "ui/components/pictures/CropImageFailed.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui::ImageCropper {

namespace {

constexpr QSize PlayerIconSize(256, 256);
constexpr QSize ProfileThumbnailSize(465, 570);
constexpr QSize BackgroundSize(1334, 750);
// Keeps the proportions of BackgroundSize up to rounding: 1334 by 750 brought to a width of 428 is
// 240.6 high.
constexpr QSize BackgroundPreviewSize(428, 241);
constexpr QSize BackgroundThumbnailSize(120, 120);

Task<QImage> Crop(ImageCropperParam param)
{
    // Crop is a coroutine, so this failure arrives when the task is awaited, not at the call. A
    // size counts as empty when either side is 0 or less.
    if (param.Source.isNull() || param.Size.isEmpty()) {
        throw CropImageFailed();
    }
    co_await Panels().OpenAsGlobalAsync(param, Transitions::SlideUp);
    co_return co_await param.Completion.GetTask();
}

} // namespace

Task<QImage> CropWithOvalMask(QImage source, QSize size)
{
    return Crop({.Source = std::move(source), .Size = size, .IsOval = true});
}

Task<QImage> CropWithRectMask(QImage source, QSize size)
{
    return Crop({.Source = std::move(source), .Size = size});
}

Task<QImage> CropAsPlayerIcon(QImage source)
{
    return CropWithOvalMask(std::move(source), PlayerIconSize);
}

Task<QImage> CropAsProfileThumbnail(QImage source)
{
    return CropWithRectMask(std::move(source), ProfileThumbnailSize);
}

Task<GameBackground> CropAsGameBackground(QImage source)
{
    const QImage background = co_await CropWithRectMask(std::move(source), BackgroundSize);
    const QImage preview =
        TextureExtensions::Scale(background, BackgroundPreviewSize.width(), BackgroundPreviewSize.height());
    co_return GameBackground{
        .Background = background,
        .Preview = preview,
        .Thumbnail = TextureExtensions::CropTexture(preview, BackgroundThumbnailSize),
    };
}

} // namespace kemu::ui::ImageCropper
