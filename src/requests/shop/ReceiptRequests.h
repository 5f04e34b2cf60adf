#pragma once

#include "requests/GraphQLRequestBase.h"

// The server checks a store receipt, credits its coins to the account once, and answers how many.
// The constructors read the receipt: one that is not JSON throws `FormatError`, and one that lacks a
// part `PurchasedButFailedAddKemuCoin`. Neither quotes it.

namespace kemu::requests {

class VerifyReceiptAndConfirmPurchaseKemuCoinAtPlayStore final : public GraphQLRequestBase<int>
{
public:
    VerifyReceiptAndConfirmPurchaseKemuCoinAtPlayStore(int userId, const QString& receipt);

private:
    Json args() const override;
    Task<int> CallAPIAction(std::stop_token token) override;

    int _userId;
    QString _packageName;
    QString _productId;
    int _quantity = 0;
    QString _purchaseToken;
};

class VerifyReceiptAndConfirmPurchaseKemuCoinAtAppStore final : public GraphQLRequestBase<int>
{
public:
    VerifyReceiptAndConfirmPurchaseKemuCoinAtAppStore(int userId, const QString& receipt);

private:
    Json args() const override;
    Task<int> CallAPIAction(std::stop_token token) override;

    int _userId;
    QString _payload;
};

} // namespace kemu::requests
