#pragma once

#include "domain/customize/ICustomizeItem.h"
#include "requests/GraphQLRequestBase.h"

namespace kemu::requests {

/// Buys a store item with coins. Gives back the very item that it was given.
///
/// When a run ends without an answer and its retry finds the item bought, that run bought it.
class PurchaseCustomizeItem final : public GraphQLRequestBase<domain::CustomizeItemPtr>
{
public:
    PurchaseCustomizeItem(int playerId, domain::CustomizeItemPtr item)
        : _playerId(playerId)
        , _item(std::move(item))
    {}

private:
    Json args() const override;
    Task<domain::CustomizeItemPtr> CallAPIAction(std::stop_token token) override;

    int _playerId;
    domain::CustomizeItemPtr _item;
    bool _mayBeRecorded = false;
};

} // namespace kemu::requests
