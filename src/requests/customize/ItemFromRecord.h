#pragma once

#include "domain/customize/ICustomizeItem.h"

namespace kemu::requests {

/// An item that has the id and the addresses of any of the schema's item records, and the rest of `data`.
template <typename Kind, typename Record>
Kind::ItemPtr ItemFromRecord(const Record& record, domain::CustomizeItemData data)
{
    data.Id = record.id;
    data.ThumbnailPath = record.iconImageUrl.value_or(QString());
    if constexpr (requires { record.previewMovieUrl; }) {
        data.PreviewPath = record.previewMovieUrl.value_or(QString());
        data.PreviewThumbnailPath = record.previewImageUrl.value_or(QString());
    } else {
        data.PreviewPath = record.previewImageUrl.value_or(QString());
    }
    return std::make_shared<typename Kind::Item>(std::move(data));
}

} // namespace kemu::requests
