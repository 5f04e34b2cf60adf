/*
 * Maps coin products and purchase states to names, and products to coins, by using the
 * enumerator's number as an index. The lists must therefore keep the enum's order.
 */
#include "domain/account/KemuCoin.h"

#include "domain/EnumNames.h"
#include "platform/Exception.h"
#include "platform/Text.h"

namespace kemu::domain {

QString NameOf(KemuCoinShopItem item)
{
    return NameAt(
        item, {"KemuCoin10G", "KemuCoin30G", "KemuCoin55G", "KemuCoin110G", "KemuCoin230G", "KemuCoin350G"});
}

QString NameOf(PurchaseStatus status)
{
    return NameAt(status, {"Purchased", "Canceled", "Pending"});
}

int CoinNum(KemuCoinShopItem item)
{
    constexpr std::array Coins{10, 30, 55, 110, 230, 350};
    const auto index = static_cast<std::size_t>(item);
    // A negative value becomes a huge index and is refused too. For 6 the message starts with "6",
    // as there is no name.
    if (index >= Coins.size())
        throw NotSupported(u"%1 is not a coin product."_s.arg(NameOf(item)));
    return Coins[index];
}

} // namespace kemu::domain
