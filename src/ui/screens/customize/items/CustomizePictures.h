#pragma once

#include "domain/customize/ICustomizeItem.h"
#include "platform/Task.h"

#include <QImage>

#include <stop_token>

namespace kemu::ui::CustomizePictures {

/// A picture of an item by its address: from the cache, else downloaded and cached, for a web address;
/// from the app's assets for any other. Thumbnails and preview pictures share the cache folder.
Task<QImage> LoadFromWWWOrFileOrVaultix(QString path, std::stop_token token = {});

/// As `LoadFromWWWOrFileOrVaultix`, but a picture that cannot be had is a null picture and a warning line.
/// A cancellation still throws.
Task<QImage> LoadOrPlaceholder(QString path, QString what, std::stop_token token = {});

/// The item's thumbnail, an own background's at once. A thumbnail that cannot be had is a null picture, for
/// which the cell shows its placeholder, and a warning line: the list and its previews go on without it.
/// A cancellation still throws.
Task<QImage> LoadThumbnail(domain::CustomizeItemPtr item, std::stop_token token = {});

} // namespace kemu::ui::CustomizePictures
