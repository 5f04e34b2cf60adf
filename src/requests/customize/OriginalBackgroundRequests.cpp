/*
 * Reads and registers the background picture that a player uploaded for a slot. Both requests send
 * the slot as a game code and turn the returned record into an item with `ToItem`, filed under the
 * key they were built with. They differ when the answer holds no record: the query gives an empty
 * item, while the registration requires one.
 */
#include "requests/customize/OriginalBackgroundRequests.h"

#include "graphql/responses/GetMyOriginalBackgroundResponse.h"
#include "graphql/responses/UploadOriginalBackgroundResponse.h"
#include "requests/mappers/CustomizeMapper.h"

namespace kemu::requests {

using domain::OriginalBackgroundImageCustomizeItem;
using domain::OriginalBackgroundItemPtr;

namespace {

// The record's slot is not read, so the caller passes the key. Missing picture addresses become
// empty strings.
OriginalBackgroundItemPtr ToItem(const GraphQLTypes::UploadedByPlayerGameBackgroundItem& record,
                                 const domain::CustomItemKey& key)
{
    return std::make_shared<OriginalBackgroundImageCustomizeItem>(record.id, key, QString(),
                                                                  record.iconImageUrl.value_or(QString()),
                                                                  record.previewImageUrl.value_or(QString()));
}

} // namespace

Json GetMyOriginalBackground::args() const
{
    // The conversion runs here and not in the constructor, so a key without a background game
    // throws when the input is built.
    return Input({{"playerId", _playerId},
                  {"gameCode", graphql::NameOf(GraphQLTypeMapper::ToBackgroundGameCode(_key))}});
}

Task<OriginalBackgroundItemPtr> GetMyOriginalBackground::CallAPIAction(std::stop_token token)
{
    const auto answer =
        co_await PostAsync<graphql::GetMyOriginalBackgroundResponse>(APIName::GetMyOriginalBackground, token);
    // A null record is a normal result: nothing is uploaded for this game.
    if (const auto& uploaded = answer.get_user_uploaded_game_background_item_of_game_code)
        co_return ToItem(*uploaded, _key);
    // Built from the key alone, without a record id, so callers get an item and not a null
    // pointer.
    co_return std::make_shared<OriginalBackgroundImageCustomizeItem>(_key, QString());
}

// The three image keys share one type, and the parameters run thumbnail, preview, content while
// the members are declared content, preview, thumbnail. Swapping two at a call site would still
// compile.
UploadOriginalBackground::UploadOriginalBackground(int playerId, domain::CustomItemKey key,
                                                   QString thumbnailImageKey, QString previewImageKey,
                                                   QString contentImageKey, int customizeItemId)
    : _playerId(playerId)
    , _key(key)
    , _contentImageKey(std::move(contentImageKey))
    , _previewImageKey(std::move(previewImageKey))
    , _thumbnailImageKey(std::move(thumbnailImageKey))
    , _customizeItemId(customizeItemId)
{}

// The thumbnail's key travels as `iconImageKey`, matching `iconImageUrl` in the record that
// `ToItem` reads back.
Json UploadOriginalBackground::args() const
{
    return Input({
        {"playerId", _playerId},
        {"gameCode", graphql::NameOf(GraphQLTypeMapper::ToBackgroundGameCode(_key))},
        {"customizeItemId", _customizeItemId},
        {"iconImageKey", _thumbnailImageKey},
        {"previewImageKey", _previewImageKey},
        {"contentImageKey", _contentImageKey},
    });
}

Task<OriginalBackgroundItemPtr> UploadOriginalBackground::CallAPIAction(std::stop_token token)
{
    const auto answer = co_await PostAsync<graphql::UploadOriginalBackgroundResponse>(
        APIName::UploadOriginalBackground, token);
    co_return ToItem(Require(answer.upload_game_background_item), _key);
}

} // namespace kemu::requests
