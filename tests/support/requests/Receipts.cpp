/*
 * Builds a receipt from the inside out: the order becomes text within a second document, whose
 * text becomes the Payload of the third.
 */
#include "support/requests/Receipts.h"

#include "platform/Json.h"

namespace kemu::test {

QString AndroidReceipt(const QString& productId, const QString& purchaseToken, const char* without)
{
    Json order{{"productId", productId},
               {"packageName", "example.kemuplayer"},
               {"purchaseToken", purchaseToken},
               {"quantity", 1}};
    // Erasing a name that the order lacks changes nothing.
    order.erase(without);
    return QString::fromUtf8(ToJsonText({{"Payload", Json{{"json", order.dump()}}.dump()}}));
}

} // namespace kemu::test
