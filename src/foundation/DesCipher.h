#pragma once

#include <QByteArray>

#include <optional>

namespace kemu {

/// DES in CBC mode with PKCS#7 padding: the format of the stored session's secrets.
struct DesCipher
{
    /// Both give nothing when the key or the vector is not 8 bytes long or OpenSSL has no DES; `Decrypt`
    /// also when the length or the padding is wrong.
    std::optional<QByteArray> Encrypt(const QByteArray& plain) const;
    std::optional<QByteArray> Decrypt(const QByteArray& enciphered) const;

    QByteArray Key;
    QByteArray Vector;
};

} // namespace kemu
