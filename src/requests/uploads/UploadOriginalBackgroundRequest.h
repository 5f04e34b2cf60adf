#pragma once

#include "domain/game/GameCode.h"
#include "requests/GraphQLRequestBase.h"

#include <QImage>

namespace kemu::requests {

/// What registering an own background needs. A picture that was not sent has a key all the same.
struct OriginalBackgroundKeys
{
    QString ThumbnailKey;
    QString PreviewKey;
    QString ContentKey;
    int CustomizeItemId = 0;
};

/// Uploads the pictures of an own background one after another, leaving out those that are null.
class UploadOriginalBackgroundRequest final : public GraphQLRequestBase<OriginalBackgroundKeys>
{
public:
    UploadOriginalBackgroundRequest(int playerId, domain::GameCode code, QImage thumbnailImage,
                                    QImage previewImage, QImage contentImage);

private:
    Json args() const override;
    Task<OriginalBackgroundKeys> CallAPIAction(std::stop_token token) override;

    int _playerId;
    domain::GameCode _code;
    QImage _thumbnailImage;
    QImage _previewImage;
    QImage _contentImage;
};

} // namespace kemu::requests
