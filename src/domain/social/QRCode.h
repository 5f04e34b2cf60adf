#pragma once

#include <QString>

namespace kemu::domain {

/// The text read from a scanned code.
struct QRCode
{
    QString Value;

    /// Whether the code enters the player into a KemuPro entry; any other registers a guest.
    bool IsKemuProCode() const { return Value.contains(u"ProEntry"); }
};

} // namespace kemu::domain
