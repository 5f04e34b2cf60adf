#include "requests/uploads/UploadOriginalBackgroundRequest.h"

#include "graphql/responses/GenerateUploadUrlForOriginalBackgroundResponse.h"
#include "graphql/types/PresignedUrlForPlayerUploadGameBackground.h"
#include "requests/mappers/CustomizeMapper.h"
#include "requests/uploads/HttpRequestUtils.h"
#include "requests/uploads/TemporaryPng.h"
#include "requests/uploads/UploadFailure.h"

namespace kemu::requests {

namespace {

Task<> UploadImage(QImage picture, QString fileName, std::optional<QString> address)
{
    if (picture.isNull())
        co_return;
    const QString file = co_await SaveAsTemporaryPngAsync(picture, fileName);
    co_await HttpRequestUtils::PutAsync(file, Require(address));
}

} // namespace

UploadOriginalBackgroundRequest::UploadOriginalBackgroundRequest(int playerId, domain::GameCode code,
                                                                 QImage thumbnailImage, QImage previewImage,
                                                                 QImage contentImage)
    : _playerId(playerId)
    , _code(code)
    , _thumbnailImage(std::move(thumbnailImage))
    , _previewImage(std::move(previewImage))
    , _contentImage(std::move(contentImage))
{}

Json UploadOriginalBackgroundRequest::args() const
{
    return Input(
        {{"playerId", _playerId}, {"gameCode", graphql::NameOf(GraphQLTypeMapper::ToGraphQLType(_code))}});
}

Task<OriginalBackgroundKeys> UploadOriginalBackgroundRequest::CallAPIAction(std::stop_token token)
{
    try {
        const auto answer = co_await PostAsync<graphql::GenerateUploadUrlForOriginalBackgroundResponse>(
            APIName::GenerateUploadUrlForGameBackground, token);
        const auto& places = Require(answer.get_presigned_url_for_player_upload_game_background);
        co_await UploadImage(_thumbnailImage, u"original_bg_thumbnail.png"_s,
                             places.presignedUrlForIconImage);
        co_await UploadImage(_previewImage, u"original_bg_preview.png"_s, places.presignedUrlForPreviewImage);
        co_await UploadImage(_contentImage, u"original_bg_content.png"_s, places.presignedUrlForContentImage);
        co_return OriginalBackgroundKeys{.ThumbnailKey = places.keyForIconImage.value_or(QString()),
                                         .PreviewKey = places.keyForPreviewImage.value_or(QString()),
                                         .ContentKey = places.keyForContentImage.value_or(QString()),
                                         .CustomizeItemId = places.customizeItemId};
    } catch (...) {
        RethrowAsUploadFailure();
    }
}

} // namespace kemu::requests
