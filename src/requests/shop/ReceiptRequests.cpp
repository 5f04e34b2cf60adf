/*
 * Takes a store receipt apart and sends the server what it needs to credit the coins, returning
 * the number of coins purchased. Both constructors unwrap the Payload text of the receipt. The
 * Play Store request parses two more layers down to the order and sends four of its fields, while
 * the App Store request passes the payload on as it is. Parsing happens in the constructors, so a
 * malformed receipt throws before anything is posted.
 */
#include "requests/shop/ReceiptRequests.h"

#include "application/Errors.h"
#include "foundation/logging/Log.h"
#include "graphql/responses/PurchaseKemuCoinAtAppStoreResponse.h"
#include "graphql/responses/PurchaseKemuCoinAtPlayStoreResponse.h"

namespace kemu::requests {

namespace {

Json ParseObject(const QString& text)
{
    // Text that does not parse and valid JSON of another kind, such as an array or a number, are
    // refused alike.
    std::optional<Json> json = ParseJson(text.toUtf8());
    if (!json || !json->is_object())
        throw FormatError(u"The receipt is not a JSON object."_s);
    return std::move(*json);
}

/// The member that the last step of `path` names.
template <typename T = QString>
T Part(const Json& object, const QString& path)
{
    // The lookup uses only the text after the last dot: "Payload.json.productId" looks for
    // "productId" in the given object, and "Payload" stands for itself. The full path serves the
    // error message.
    const Json* member = FindMember(object, path.section(u'.', -1).toStdString());
    if (!member)
        throw application::PurchasedButFailedAddKemuCoin(path + " not exists in receipt. "_L1);
    return graphql::Read<T>(*member);
}

QString PayloadOf(const QString& receipt)
{
    return Part(ParseObject(receipt), u"Payload"_s);
}

} // namespace

VerifyReceiptAndConfirmPurchaseKemuCoinAtPlayStore::VerifyReceiptAndConfirmPurchaseKemuCoinAtPlayStore(
    int userId, const QString& receipt)
    : _userId(userId)
{
    // The receipt is JSON within JSON: Payload is a text holding an object, whose json member is
    // again a text holding the order. Each layer has to be parsed before the next can be read.
    const Json order = ParseObject(Part(ParseObject(PayloadOf(receipt)), u"Payload.json"_s));
    _productId = Part(order, u"Payload.json.productId"_s);
    _packageName = Part(order, u"Payload.json.packageName"_s);
    _purchaseToken = Part(order, u"Payload.json.purchaseToken"_s);
    _quantity = Part<int>(order, u"Payload.json.quantity"_s);
}

Json VerifyReceiptAndConfirmPurchaseKemuCoinAtPlayStore::args() const
{
    const Json receipt{{"packageName", _packageName},
                       {"productId", _productId},
                       {"purchaseToken", _purchaseToken},
                       {"quantity", _quantity}};
    return {{"data", {{"userId", _userId}, {"receipt", receipt}}}};
}

Task<int> VerifyReceiptAndConfirmPurchaseKemuCoinAtPlayStore::CallAPIAction(std::stop_token token)
{
    Log::i(u"Request verify receipt"_s);
    const auto answer = co_await PostAsync<graphql::PurchaseKemuCoinAtPlayStoreResponse>(
        APIName::PurchaseKemuCoinAtPlayStore, token);
    co_return Require(answer.google_purchase_kemu_coin).noOfCoinPurchased;
}

// The payload is not parsed here, so only the outer receipt is checked for being a JSON object.
VerifyReceiptAndConfirmPurchaseKemuCoinAtAppStore::VerifyReceiptAndConfirmPurchaseKemuCoinAtAppStore(
    int userId, const QString& receipt)
    : _userId(userId)
    , _payload(PayloadOf(receipt))
{}

Json VerifyReceiptAndConfirmPurchaseKemuCoinAtAppStore::args() const
{
    return {{"data", {{"userId", _userId}, {"receipt", _payload}}}};
}

Task<int> VerifyReceiptAndConfirmPurchaseKemuCoinAtAppStore::CallAPIAction(std::stop_token token)
{
    Log::i(u"Request verify receipt"_s);
    const auto answer = co_await PostAsync<graphql::PurchaseKemuCoinAtAppStoreResponse>(
        APIName::PurchaseKemuCoinAtAppStore, token);
    co_return Require(answer.apple_purchase_kemu_coin_for_kemu_player).noOfCoinPurchased;
}

} // namespace kemu::requests
