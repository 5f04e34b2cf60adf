/*
 * Imitates a shop whose unfinished purchases survive a restart. A purchase enters _unconfirmed, is
 * written to the ledger file and is then delivered to the listener; it stays in both until the
 * listener answers Complete or the app confirms it. The constructor reads the ledger back, and
 * Initialize delivers what is left in it. Initialize has to run before any purchase, since it sets
 * the listener and the products that purchases are checked against.
 */
#include "platform/desktop/LocalStore.h"

#include "platform/Background.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <QFile>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace kemu {

namespace {

QString LedgerPath()
{
    return DataFolder::Root() + "/local-store.json"_L1;
}

QString NewId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

/// Title and price go by the number in the id; larger packs are a little cheaper for each coin.
StoreProduct Describe(const QString& productId)
{
    static const QRegularExpression number(uR"(\d+)"_s);
    // An id without digits counts as 0 coins.
    const int coins = number.match(productId).captured().toInt();
    // About a dollar for 11 coins, rounded to whole dollars, at least one, less a cent: 50 coins
    // give 4.55, so 5 and $4.99; 5 coins give 0.45, raised to 1 and $0.99.
    return {productId, u"%1 KemuCoin"_s.arg(coins),
            u'$' + FormatFixed(std::max(std::floor(coins / 11.0 + 0.5), 1.0) - 0.01, 2)};
}

/// Three documents, each inside the last as text, as the Android store has them.
QString ReceiptFor(const QString& productId)
{
    const Json order{{"productId", productId},
                     {"packageName", "example.kemuplayer"},
                     {"purchaseToken", NewId()},
                     {"quantity", 1}};
    const Json payload{{"json", order.dump()}};
    return QString::fromUtf8(ToJsonText({{"Store", "Local"}, {"Payload", payload.dump()}}));
}

std::vector<StorePurchase> ReadLedger()
{
    if (!QFile::exists(LedgerPath()))
        return {};
    std::vector<StorePurchase> purchases;
    // A ledger that yields no JSON counts as empty. The keys must match those that Save writes,
    // because at() throws on a missing one.
    for (const Json& entry : ParseJson(Files::Read(LedgerPath())).value_or(Json::array())) {
        purchases.push_back({entry.at("productId").get<QString>(), entry.at("transactionId").get<QString>(),
                             entry.at("receipt").get<QString>()});
    }
    return purchases;
}

} // namespace

LocalStore::LocalStore() : _unconfirmed(ReadLedger()) {}

Task<> LocalStore::StartOnlineServicesAsync(QString /*environmentName*/)
{
    if (_onlineServicesFailure)
        throw Exception(*_onlineServicesFailure);
    co_return;
}

void LocalStore::Initialize(const QStringList& productIds, IStoreListener& listener)
{
    _listener = &listener;
    if (_initializationFailure) {
        Tell([message = _initializationFailure](IStoreListener& app) { app.OnInitializeFailed(message); });
        return;
    }
    std::ranges::transform(productIds, std::back_inserter(_products), Describe);
    Tell(&IStoreListener::OnInitialized);
    for (const StorePurchase& purchase : _unconfirmed)
        Deliver(purchase);
}

void LocalStore::InitiatePurchase(const QString& productId)
{
    if (const auto reason = TakeFailure(productId)) {
        Tell([productId, reason = *reason](IStoreListener& app) { app.OnPurchaseFailed(productId, reason); });
        return;
    }
    _unconfirmed.push_back({productId, NewId(), ReceiptFor(productId)});
    // Saved before the app hears of it, so that a purchase cut short by an exit is delivered again
    // at the next start.
    Save();
    Deliver(_unconfirmed.back());
}

void LocalStore::ConfirmPendingPurchase(const StorePurchase& purchase)
{
    // The id is copied because the argument may be an element of this very list, which erasing
    // shifts about.
    std::erase_if(_unconfirmed, [id = purchase.TransactionId](const StorePurchase& held) {
        return held.TransactionId == id;
    });
    Save();
}

void LocalStore::Deliver(const StorePurchase& purchase)
{
    // The purchase is captured by value, since the list may change before the news is told. Tell
    // holds the store while the lambda runs, which keeps this valid.
    Tell([this, purchase](IStoreListener& app) {
        if (app.ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
            ConfirmPendingPurchase(purchase);
    });
}

std::optional<PurchaseFailureReason> LocalStore::TakeFailure(const QString& productId)
{
    // A failure set in advance comes before the real checks and is used up by one purchase.
    if (_nextFailure)
        return std::exchange(_nextFailure, std::nullopt);
    if (std::ranges::count(_products, productId, &StoreProduct::Id) == 0)
        return PurchaseFailureReason::ProductUnavailable;
    // A product can be bought again only after its last purchase is confirmed.
    if (std::ranges::count(_unconfirmed, productId, &StorePurchase::ProductId) > 0)
        return PurchaseFailureReason::ExistingPurchasePending;
    return std::nullopt;
}

void LocalStore::Tell(std::function<void(IStoreListener&)> news)
{
    // The weak pointer lets the store be destroyed with news still waiting, which is then dropped.
    // It requires a store owned by a shared_ptr.
    PostToMainThread([weak = weak_from_this(), news = std::move(news)] {
        if (const auto store = weak.lock(); store && store->_listener)
            news(*store->_listener);
    });
}

void LocalStore::Save() const
{
    Json ledger = Json::array();
    for (const auto& [productId, transactionId, receipt] : _unconfirmed)
        ledger.push_back({{"productId", productId}, {"transactionId", transactionId}, {"receipt", receipt}});
    Files::Write(LedgerPath(), ToJsonText(ledger), Files::Access::OwnerOnly);
}

} // namespace kemu
