/*
 * Reads a picture from a file cache and, only when the file is missing, downloads it and stores it
 * there as PNG. Failures are awaited as exception pointers, so a failed read or download ends in a
 * null image.
 */
#include "ui/components/players/CachedPicture.h"

#include "storage/media/WebImageRepository.h"

namespace kemu::ui {

Task<QImage> LoadCachedPicture(QString address, std::shared_ptr<storage::FileImageRepository> cache,
                               std::stop_token token)
{
    const Task<QImage> read = cache->LoadAsync(token);
    const std::exception_ptr readFailure = co_await FailureOf(read);
    if (!readFailure) {
        co_return read.Result();
    }
    // Another kind of read error, or a cancelled load, ends here without a download.
    if (ExceptionAs<FileNotFound>(readFailure) == nullptr || token.stop_requested()) {
        co_return QImage();
    }

    storage::WebImageRepository web(address);
    const Task<QImage> download = web.LoadAsync(token);
    if (co_await FailureOf(download)) {
        co_return QImage();
    }
    cache->SavePngAsync(download.Result());
    co_return download.Result();
}

Task<QImage> LoadCachedIcon(const QString& address, std::stop_token token)
{
    return LoadCachedPicture(address, std::make_shared<storage::PlayerIconFileRepository>(address),
                             std::move(token));
}

} // namespace kemu::ui
