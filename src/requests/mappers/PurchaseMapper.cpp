/*
 * Turns a schema purchase into a coin purchase event, converting the status through a table that
 * throws `ArgumentOutOfRange` for a value without a row.
 */
#include "requests/mappers/PurchaseMapper.h"

#include "requests/mappers/EnumTable.h"

namespace kemu::requests {

namespace {

namespace schema = graphql::GraphQLTypes;

constexpr auto PurchaseStatuses =
    std::to_array<Counterparts<schema::PurchaseStatus, domain::PurchaseStatus>>({
        {schema::PurchaseStatus::Canceled, domain::PurchaseStatus::Canceled},
        {schema::PurchaseStatus::Pending, domain::PurchaseStatus::Pending},
        {schema::PurchaseStatus::Purchased, domain::PurchaseStatus::Purchased},
    });

} // namespace

domain::PurchaseStatus GraphQLTypeMapper::ToDomainModel(schema::PurchaseStatus status)
{
    return DomainValueOf(PurchaseStatuses, status);
}

domain::KemuCoinPurchaseEvent GraphQLTypeMapper::ToDomainModel(const schema::Purchase& purchase)
{
    // An absent id or coin amount becomes 0 and an absent time a default `DateTime`, so callers
    // cannot tell a missing amount from 0.
    return {
        .Id = purchase.paymentId.value_or(0),
        .Status = ToDomainModel(purchase.status),
        .PurchasedItemAmount = purchase.coin.value_or(0),
        .PurchasedAt = purchase.purchase_at.value_or(DateTime()),
    };
}

} // namespace kemu::requests
