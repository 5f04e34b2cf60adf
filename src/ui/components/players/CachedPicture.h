#pragma once

#include "usecases/customize/ImageLoadHelper.h"

namespace kemu::ui {

/// The picture at `address`: from `Cache`, or else downloaded and then saved there whole without waiting.
/// Gives a null picture when that fails or is cancelled. Only a malformed address fails, with `InvalidURL`.
/// It is kept no larger than covers `frame`, in pixels, when one is given.
template <std::derived_from<storage::FileImageRepository> Cache = storage::PlayerIconFileRepository>
Task<QImage> LoadCachedPicture(QString address, std::stop_token token, QSize frame = {})
{
    const Task<QImage> load = usecases::ImageLoadHelper::LoadAsync(
        address, Cache(address, frame), storage::WebImageRepository(address), token);
    if (co_await FailureOf(load)) {
        co_return QImage();
    }
    co_return load.Result();
}

} // namespace kemu::ui
