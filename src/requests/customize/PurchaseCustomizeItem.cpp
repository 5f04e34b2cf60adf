/*
 * Posts a purchase and remembers on the request object whether an earlier run ended with its
 * outcome unknown.
 */
#include "requests/customize/PurchaseCustomizeItem.h"

#include "graphql/Exceptions.h"
#include "graphql/responses/PurchaseCustomizeItemResponse.h"

namespace kemu::requests {

Json PurchaseCustomizeItem::args() const
{
    return Input({{"playerId", _playerId}, {"customizeItemId", Require(_item).Id()}});
}

Task<domain::CustomizeItemPtr> PurchaseCustomizeItem::CallAPIAction(std::stop_token token)
{
    try {
        co_await PostAsync<graphql::PurchaseCustomizeItemResponse>(APIName::PurchaseStoreItem, token);
    } catch (const graphql::GraphQLError& refusal) {
        // Without such a run, "already purchased" is a real refusal and is passed on. The flag
        // survives only if the retry uses the same object.
        if (!_mayBeRecorded || refusal.Response.FirstErrorCode() != graphql::ErrorCode::ItemAlreadyPurchased)
            throw;
    } catch (...) {
        _mayBeRecorded = true;
        throw;
    }
    co_return _item;
}

} // namespace kemu::requests
