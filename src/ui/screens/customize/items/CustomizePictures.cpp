/*
 * Finds an item's pictures and decides how a cell keeps them. The form of the address picks the
 * source: a web address goes through the file cache, any other to the app's assets. LoadThumbnail
 * adds the own background's shortcut, and LoadOrPlaceholder turns failures other than cancellation
 * into a null picture.
 */
#include "ui/screens/customize/items/CustomizePictures.h"

#include "domain/customize/BackgroundItems.h"
#include "foundation/StringExtensions.h"
#include "platform/Console.h"
#include "platform/Exception.h"
#include "storage/media/VaultixImageRepository.h"
#include "usecases/customize/ImageLoadHelper.h"

namespace kemu::ui::CustomizePictures {

Task<QImage> LoadFromWWWOrFileOrVaultix(QString path, std::stop_token token, QSize frame)
{
    if (StringExtensions::IsUrlFormat(path)) {
        // The cache file is named by the last part of the address: one ending in "/items/12.png"
        // gives "12.png".
        const QString fileName = path.section(u'/', -1);
        co_return co_await usecases::ImageLoadHelper::LoadAsync(
            path, storage::CustomizeItemThumbnailFileRepository(fileName, frame),
            storage::WebImageRepository(path), token);
    }
    co_return co_await storage::VaultixImageRepository(path).LoadAsync(token);
}

Task<QImage> LoadThumbnail(domain::CustomizeItemPtr item, std::stop_token token, QSize frame)
{
    // An own background carries its thumbnail with it, so neither the token nor the frame plays a
    // part here.
    if (const auto own = std::dynamic_pointer_cast<domain::OriginalBackgroundImageCustomizeItem>(item)) {
        co_return own->Thumbnail();
    }
    co_return co_await LoadOrPlaceholder(item->ThumbnailPath(), item->ToString(), std::move(token), frame);
}

bool IsThumbnailDownloaded(const domain::CustomizeItemPtr& item)
{
    return item && !std::dynamic_pointer_cast<domain::OriginalBackgroundImageCustomizeItem>(item) &&
           StringExtensions::IsUrlFormat(item->ThumbnailPath());
}

QImage KeptThumbnail(const domain::CustomizeItemPtr& item, const ShownFrame& shown, QImage thumbnail)
{
    return IsThumbnailDownloaded(item) ? shown.Fit(thumbnail) : thumbnail;
}

Task<QImage> LoadOrPlaceholder(QString path, QString what, std::stop_token token, QSize frame)
{
    const Task<QImage> load = LoadFromWWWOrFileOrVaultix(std::move(path), std::move(token), frame);
    // Waits for the load to end and hands back its exception instead of throwing; with none,
    // `Result` below has the picture ready.
    const std::exception_ptr failure = co_await FailureOf(load);
    if (!failure) {
        co_return load.Result();
    }
    // A cancellation must not pass for a missing picture, or a stopped cell would go on to show
    // its placeholder.
    if (ExceptionAs<OperationCanceled>(failure)) {
        std::rethrow_exception(failure);
    }
    Console::Write(LogType::Warning, u"No picture for %1: %2"_s.arg(what, ExceptionMessage(failure)));
    co_return QImage();
}

} // namespace kemu::ui::CustomizePictures
