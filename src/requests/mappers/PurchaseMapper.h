/*
 * Converts a schema purchase, or its status alone, to the domain; a status without a counterpart
 * throws.
 */
#pragma once

#include "domain/account/KemuCoin.h"
#include "graphql/types/Purchase.h"

namespace kemu::requests::GraphQLTypeMapper {

domain::PurchaseStatus ToDomainModel(graphql::GraphQLTypes::PurchaseStatus status);
domain::KemuCoinPurchaseEvent ToDomainModel(const graphql::GraphQLTypes::Purchase& purchase);

} // namespace kemu::requests::GraphQLTypeMapper
