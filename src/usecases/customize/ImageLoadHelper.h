#pragma once

#include "platform/Background.h"
#include "storage/media/FileImageRepository.h"
#include "storage/media/Textures.h"
#include "storage/media/WebImageRepository.h"

#include <concepts>

namespace kemu::usecases::ImageLoadHelper {

/// The picture from its cache file or, when that is missing or broken, from the web. A downloaded picture
/// is written to the file whole and unawaited, and given at the size that the file source would load.
template <std::derived_from<storage::FileImageRepository> FileRepository>
Task<QImage> LoadAsync(QString /*iconUrl*/, FileRepository fileRepository,
                       storage::WebImageRepository webRepository, std::stop_token token = {})
{
    const Task<QImage> cached = fileRepository.LoadAsync(token);
    if (!ExceptionAs<FileNotFound>(co_await FailureOf(cached)))
        co_return cached.Result();

    const QImage downloaded = co_await webRepository.LoadAsync(token);
    fileRepository.SavePngAsync(downloaded);
    const QSize frame = fileRepository.Frame();
    if (storage::CoveringSize(downloaded.size(), frame) == downloaded.size())
        co_return downloaded;
    co_return co_await RunInBackground(std::bind_front(storage::ReduceTexture, downloaded, frame));
}

/// As above, with both sources made for `iconUrl`.
template <std::derived_from<storage::FileImageRepository> FileRepository>
Task<QImage> LoadAsync(QString iconUrl, std::stop_token token = {})
{
    co_return co_await LoadAsync(iconUrl, FileRepository(iconUrl), storage::WebImageRepository(iconUrl),
                                 token);
}

} // namespace kemu::usecases::ImageLoadHelper
