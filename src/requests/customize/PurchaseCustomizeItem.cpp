#include "requests/customize/PurchaseCustomizeItem.h"

#include "graphql/responses/PurchaseCustomizeItemResponse.h"

namespace kemu::requests {

Json PurchaseCustomizeItem::args() const
{
    return Input({{"playerId", _playerId}, {"customizeItemId", Require(_item).Id()}});
}

Task<domain::CustomizeItemPtr> PurchaseCustomizeItem::CallAPIAction(std::stop_token token)
{
    co_await PostAsync<graphql::PurchaseCustomizeItemResponse>(APIName::PurchaseStoreItem, token);
    co_return _item;
}

} // namespace kemu::requests
