#pragma once

#include "domain/customize/BackgroundItems.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// The background that the player uploaded for a slot, or an empty one. Its pictures are not loaded.
class GetMyOriginalBackground final : public GraphQLRequestBase<domain::OriginalBackgroundItemPtr>
{
public:
    GetMyOriginalBackground(int playerId, domain::CustomItemKey key) : _playerId(playerId), _key(key) {}

private:
    Json args() const override;
    Task<domain::OriginalBackgroundItemPtr> CallAPIAction(std::stop_token token) override;

    int _playerId;
    domain::CustomItemKey _key;
};

/// Registers the pictures that `UploadOriginalBackgroundRequest` has stored as the slot's own background.
class UploadOriginalBackground final : public GraphQLRequestBase<domain::OriginalBackgroundItemPtr>
{
public:
    UploadOriginalBackground(int playerId, domain::CustomItemKey key, QString thumbnailImageKey,
                             QString previewImageKey, QString contentImageKey, int customizeItemId);

private:
    Json args() const override;
    Task<domain::OriginalBackgroundItemPtr> CallAPIAction(std::stop_token token) override;

    int _playerId;
    domain::CustomItemKey _key;
    QString _contentImageKey;
    QString _previewImageKey;
    QString _thumbnailImageKey;
    int _customizeItemId;
};

} // namespace kemu::requests
