#pragma once

#include "domain/account/KemuCoin.h"
#include "graphql/types/PurchaseStatus.h"

namespace kemu::requests::GraphQLTypeMapper {

domain::PurchaseStatus ToDomainModel(graphql::GraphQLTypes::PurchaseStatus status);

} // namespace kemu::requests::GraphQLTypeMapper
