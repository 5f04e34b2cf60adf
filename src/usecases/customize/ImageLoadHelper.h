#pragma once

#include "storage/media/FileImageRepository.h"
#include "storage/media/WebImageRepository.h"

#include <concepts>

namespace kemu::usecases::ImageLoadHelper {

/// The picture from its cache file or, when that is missing or broken, from the web. A downloaded picture
/// is written to the file unawaited.
template <std::derived_from<storage::FileImageRepository> FileRepository>
Task<QImage> LoadAsync(QString /*iconUrl*/, FileRepository fileRepository,
                       storage::WebImageRepository webRepository, std::stop_token token = {})
{
    const Task<QImage> cached = fileRepository.LoadAsync(token);
    if (!ExceptionAs<FileNotFound>(co_await FailureOf(cached)))
        co_return cached.Result();

    const QImage downloaded = co_await webRepository.LoadAsync(token);
    fileRepository.SavePngAsync(downloaded);
    co_return downloaded;
}

/// As above, with both sources made for `iconUrl`.
template <std::derived_from<storage::FileImageRepository> FileRepository>
Task<QImage> LoadAsync(QString iconUrl, std::stop_token token = {})
{
    co_return co_await LoadAsync(iconUrl, FileRepository(iconUrl), storage::WebImageRepository(iconUrl),
                                 token);
}

} // namespace kemu::usecases::ImageLoadHelper
