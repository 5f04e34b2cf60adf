#pragma once

#include "domain/customize/ICustomizeItem.h"
#include "platform/Task.h"
#include "ui/components/pictures/ShownFrame.h"

#include <QImage>

#include <stop_token>

namespace kemu::ui::CustomizePictures {

/// A picture of an item by its address: from the cache, else downloaded and cached, for a web address;
/// from the app's assets for any other. Thumbnails and preview pictures share the cache folder. One from the
/// web or the cache is kept no larger than covers `frame`, in pixels, when that is given; the assets' own are
/// shared, and whole.
Task<QImage> LoadFromWWWOrFileOrVaultix(QString path, std::stop_token token = {}, QSize frame = {});

/// As `LoadFromWWWOrFileOrVaultix`, but a picture that cannot be had is a null picture and a warning line.
/// A cancellation still throws.
Task<QImage> LoadOrPlaceholder(QString path, QString what, std::stop_token token = {}, QSize frame = {});

/// The item's thumbnail, an own background's at once. A thumbnail that cannot be had is a null picture, for
/// which the cell shows its placeholder, and a warning line: the list and its previews go on without it.
/// A cancellation still throws.
Task<QImage> LoadThumbnail(domain::CustomizeItemPtr item, std::stop_token token = {}, QSize frame = {});

/// Whether the item's thumbnail comes from the web or the cache, so that a cell may keep it at its own size.
bool IsThumbnailDownloaded(const domain::CustomizeItemPtr& item);

/// The thumbnail as a cell keeps it: one from the web or the cache no larger than covers `shown`, an asset's
/// whole and shared.
QImage KeptThumbnail(const domain::CustomizeItemPtr& item, const ShownFrame& shown, QImage thumbnail);

} // namespace kemu::ui::CustomizePictures
