#pragma once

#include "storage/media/FileImageRepository.h"

namespace kemu::ui {

/// The picture at `address`: from `cache`, or else downloaded and then saved there without waiting.
/// Gives a null picture when that fails or is cancelled. Only a malformed address fails, with `InvalidURL`.
Task<QImage> LoadCachedPicture(QString address, std::shared_ptr<storage::FileImageRepository> cache,
                               std::stop_token token);

/// The same through the cache of player icons.
Task<QImage> LoadCachedIcon(const QString& address, std::stop_token token);

} // namespace kemu::ui
