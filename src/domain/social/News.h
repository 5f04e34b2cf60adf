#pragma once

#include <QString>

#include <optional>

namespace kemu::domain {

struct News
{
    /// An absent address is kept as the empty text.
    News(int id, const std::optional<QString>& newsImageUrl, const std::optional<QString>& url)
        : Id(id)
        , NewsImageUrl(newsImageUrl.value_or(QString()))
        , Url(url.value_or(QString()))
    {}

    int Id = 0;
    QString NewsImageUrl;
    /// The page that the entry opens.
    QString Url;
};

} // namespace kemu::domain
