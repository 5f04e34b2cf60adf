#include "requests/uploads/UploadImageRequest.h"

#include "graphql/responses/GenerateUploadImageUrlResponse.h"
#include "graphql/types/PresignedUrlForImageUploadAndKey.h"
#include "requests/uploads/HttpRequestUtils.h"
#include "requests/uploads/UploadFailure.h"

namespace kemu::requests {

using GraphQLTypes::ImageUploadCategory;

Task<QString> UploadImageRequest::UploadPlayerIconImageAsync(QString file, std::stop_token token)
{
    return UploadAsync(ImageUploadCategory::PlayerIconImage, std::move(file), std::move(token));
}

Task<QString> UploadImageRequest::UploadPlayerProfileImageAsync(QString file, std::stop_token token)
{
    return UploadAsync(ImageUploadCategory::PlayerProfileImage, std::move(file), std::move(token));
}

Task<QString> UploadImageRequest::UploadClubImageAsync(QString file, std::stop_token token)
{
    return UploadAsync(ImageUploadCategory::ClubImage, std::move(file), std::move(token));
}

Task<QString> UploadImageRequest::UploadAsync(ImageUploadCategory category, QString file,
                                              std::stop_token token)
{
    _imageUploadCategory = category;
    _file = std::move(file);
    return ExecuteAsync(std::move(token));
}

Json UploadImageRequest::args() const
{
    return Input({{"uploadCategory", graphql::NameOf(_imageUploadCategory)}});
}

Task<QString> UploadImageRequest::CallAPIAction(std::stop_token token)
{
    try {
        const auto answer =
            co_await PostAsync<graphql::GenerateUploadImageUrlResponse>(APIName::GenerateUploadUrl, token);
        const auto& place = Require(answer.get_presigned_url_for_image_upload_and_key);
        co_await HttpRequestUtils::PutAsync(_file, Require(place.presignedUrl));
        co_return Require(place.key);
    } catch (...) {
        RethrowAsUploadFailure();
    }
}

} // namespace kemu::requests
