/*
 * Shows what a tap previews, as pictures or as a video followed by its still. The preview type
 * picks the path, and each result goes through one local helper that drops it when the ticket is
 * stale or the callback unset. The token reaches the picture loads; the video loads are called
 * without it.
 */
#include "ui/screens/customize/items/ShowPreview.h"

#include "domain/customize/BackgroundItems.h"
#include "domain/customize/VideoItems.h"
#include "foundation/StringExtensions.h"
#include "ui/screens/customize/items/CustomizePictures.h"
#include "usecases/customize/CustomizeUseCase.h"

namespace kemu::ui {
namespace {

/// The preview video as a local file, or the video site's page as it is.
Task<QString> VideoOf(domain::CustomizeItemPtr item)
{
    using usecases::CustomizeUseCase;
    // The reference cast throws `std::bad_cast` for an item that is no video, so the caller checks
    // the type first.
    const auto& video = dynamic_cast<const domain::VideoCustomizeItem&>(*item);
    if (video.IsYoutubePreview()) {
        co_return video.PreviewPath();
    }
    QFileInfo file;
    if (auto award = std::dynamic_pointer_cast<domain::AwardMovieCustomizeItem>(item)) {
        file = co_await CustomizeUseCase::LoadAwardPreviewAsync(std::move(award));
    } else if (auto sound = std::dynamic_pointer_cast<domain::SoundEffectCustomizeItem>(item)) {
        file = co_await CustomizeUseCase::LoadSoundPreviewAsync(std::move(sound));
    } else {
        // Whatever is neither an award movie nor a sound effect is taken for a hit effect; a new
        // kind of video item needs its own branch above.
        file = co_await CustomizeUseCase::LoadHitEffectPreviewAsync(
            std::dynamic_pointer_cast<domain::HitEffectCustomizeItem>(item));
    }
    co_return file.absoluteFilePath();
}

} // namespace

Task<> ShowPreview(domain::CustomizeItemPtr item, PreviewTarget target, LatestLoad::Ticket ticket,
                   std::stop_token token)
{
    const auto show = [&ticket](const auto& callback, auto value) {
        // An awaited argument is finished before this runs, so the ticket is checked after the
        // load, not when it starts.
        if (ticket.IsLatest() && callback) {
            callback(std::move(value));
        }
    };
    if (item->PreviewType() == domain::PreviewType::Image) {
        if (const auto own = std::dynamic_pointer_cast<domain::OriginalBackgroundImageCustomizeItem>(item)) {
            show(target.OnImagePreview, own->Preview());
            // An own background with a web address goes on to load that picture over the kept one;
            // with any other address the kept one is final.
            if (!StringExtensions::IsUrlFormat(own->PreviewPath())) {
                co_return;
            }
        }
        show(target.OnImagePreview,
             co_await CustomizePictures::LoadOrPlaceholder(item->PreviewPath(), item->ToString(), token));
        co_return;
    }
    const auto* video = dynamic_cast<const domain::VideoCustomizeItem*>(item.get());
    if (video == nullptr) {
        co_return;
    }
    // The video comes first and may throw, in which case the still below is not loaded.
    show(target.OnVideoPreview, co_await VideoOf(item));
    show(target.OnImagePreview, co_await CustomizePictures::LoadOrPlaceholder(video->PreviewThumbnailPath(),
                                                                              item->ToString(), token));
}

} // namespace kemu::ui
