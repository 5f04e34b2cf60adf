#pragma once

#include "graphql/types/ImageUploadCategory.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// Uploads one picture file and gives its storage key. It runs inside another request, which hands
/// it its access token first. Once the file is on its way, cancelling no longer stops it.
class UploadImageRequest final : public GraphQLRequestBase<QString>
{
public:
    Task<QString> UploadPlayerIconImageAsync(QString file, std::stop_token token);
    Task<QString> UploadPlayerProfileImageAsync(QString file, std::stop_token token);
    Task<QString> UploadClubImageAsync(QString file, std::stop_token token);

private:
    Task<QString> UploadAsync(GraphQLTypes::ImageUploadCategory category, QString file,
                              std::stop_token token);

    Json args() const override;
    Task<QString> CallAPIAction(std::stop_token token) override;

    GraphQLTypes::ImageUploadCategory _imageUploadCategory{};
    QString _file;
};

} // namespace kemu::requests
