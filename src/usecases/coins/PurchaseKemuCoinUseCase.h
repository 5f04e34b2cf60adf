#pragma once

#include "application/IApplicationSessionRepository.h"
#include "application/IRequest.h"
#include "domain/account/KemuCoin.h"

#include <functional>

namespace kemu::usecases::PurchaseKemuCoinUseCase {

/// Builds the request that has the server verify a receipt.
using CreateVerifyRequest = std::function<application::RequestPtr<int>(const QString& receipt)>;

/// The verification of an Android store receipt, for the signed-in user.
application::RequestPtr<int> CreatePlayStoreRequest(const QString& receipt);

/// Ends when the pack's coins are credited. One purchase runs at a time; a second fails with
/// `PendingPurchaseExist`.
///
/// `PurchasedButFailedAddKemuCoin` loses nothing: the purchase stays with the store, and is verified
/// again at the next sign-in and the next purchase.
Task<> PurchaseItemAsync(domain::KemuCoinShopItem item, CreateVerifyRequest createVerifyRequest,
                         application::SessionRepositoryPtr repository, std::stop_token token = {});

/// From now on takes the store's deliveries, those left from earlier runs too.
void ListenToStore();

} // namespace kemu::usecases::PurchaseKemuCoinUseCase
