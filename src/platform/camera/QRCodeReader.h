#pragma once

#include <QImage>
#include <QObject>

#include <optional>

namespace kemu {

class IQRCodeReader
{
public:
    virtual ~IQRCodeReader() = default;

    /// The text of a QR code in the picture. Slow, and safe to call from any thread.
    virtual std::optional<QString> Read(const QImage& picture) const = 0;
};

} // namespace kemu

Q_DECLARE_INTERFACE(kemu::IQRCodeReader, "kemu.IQRCodeReader")
