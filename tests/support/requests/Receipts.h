#pragma once

#include <QString>

namespace kemu::test {

/// A receipt of the Android store for one pack: three documents, each inside the last as text. `without`
/// names a member of the order to leave out.
QString AndroidReceipt(const QString& productId, const QString& purchaseToken, const char* without = "");

} // namespace kemu::test
