#pragma once

#include "platform/DateTime.h"

#include <QString>

#include <array>

namespace kemu::domain {

/// The coin products of the platform store.
enum class KemuCoinShopItem
{
    KemuCoin10G = 0,
    KemuCoin30G = 1,
    KemuCoin55G = 2,
    KemuCoin110G = 3,
    KemuCoin230G = 4,
    KemuCoin350G = 5
};

inline constexpr std::array AllKemuCoinShopItems{
    KemuCoinShopItem::KemuCoin10G,  KemuCoinShopItem::KemuCoin30G,  KemuCoinShopItem::KemuCoin55G,
    KemuCoinShopItem::KemuCoin110G, KemuCoinShopItem::KemuCoin230G, KemuCoinShopItem::KemuCoin350G,
};

enum class PurchaseStatus
{
    Purchased = 0,
    Canceled = 1,
    Pending = 2
};

QString NameOf(KemuCoinShopItem item);
QString NameOf(PurchaseStatus status);

/// The coins that the product credits. Throws `NotSupported` for an unknown value.
int CoinNum(KemuCoinShopItem item);

/// One entry of the coin history.
struct KemuCoinPurchaseEvent
{
    int Id = 0;
    PurchaseStatus Status = PurchaseStatus::Purchased;
    int PurchasedItemAmount = 0;
    DateTime PurchasedAt;

    bool operator==(const KemuCoinPurchaseEvent&) const = default;
};

} // namespace kemu::domain
