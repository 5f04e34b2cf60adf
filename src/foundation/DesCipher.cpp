/*
 * Encrypts and decrypts byte arrays with DES through OpenSSL. Both public methods go through
 * `Transform`, which differs only in the direction it passes on, and which reports each failure as
 * an empty optional. The cipher is loaded once and shared, while each call has its own context.
 */
#include "foundation/DesCipher.h"

#include "platform/ProcessState.h"

#include <QScopeGuard>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <limits>
#include <memory>

namespace kemu {
namespace {

constexpr int BlockSize = 8;

enum class Direction
{
    // The values are passed to `EVP_CipherInit_ex2` as its `enc` argument, where 0 decrypts and 1
    // encrypts.
    Decrypt = 0,
    Encrypt = 1,
};

template <typename T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

/// DES is in OpenSSL's legacy provider only. A library context of our own keeps that provider away from TLS.
struct LegacyDes
{
    // The order of the members matters: each is made from the one before and stays null if that
    // one failed. Destruction runs backwards, so the cipher goes before its provider and the
    // provider before the library context.
    Handle<OSSL_LIB_CTX, OSSL_LIB_CTX_free> Library{OSSL_LIB_CTX_new()};
    Handle<OSSL_PROVIDER, OSSL_PROVIDER_unload> Provider{Library ? OSSL_PROVIDER_load(Library.get(), "legacy")
                                                                 : nullptr};
    Handle<EVP_CIPHER, EVP_CIPHER_free> Cipher{Provider ? EVP_CIPHER_fetch(Library.get(), "DES-CBC", nullptr)
                                                        : nullptr};
};

const unsigned char* Bytes(const QByteArray& array)
{
    return reinterpret_cast<const unsigned char*>(array.constData());
}

std::optional<QByteArray> Transform(const DesCipher& des, Direction direction, const QByteArray& input)
{
    // The error queue belongs to the thread, and TLS would take our failures for its own.
    const auto clearErrors = qScopeGuard(ERR_clear_error);

    const EVP_CIPHER* cipher = ProcessWide<LegacyDes>().Cipher.get();
    const Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    // OpenSSL gets bare pointers for the key and the vector and would read past a short one, so
    // their sizes are checked first. The input limit keeps its size, plus one block of padding,
    // within `int`.
    if (!cipher || !context || des.Key.size() != BlockSize || des.Vector.size() != BlockSize ||
        input.size() > std::numeric_limits<int>::max() - BlockSize) {
        return std::nullopt;
    }

    // Padding adds at most one block. A plain text of 13 bytes gets 21 bytes of room and uses 16;
    // decrypting those 16 yields 13 again, and the truncation below drops the unused end.
    QByteArray output(input.size() + BlockSize, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    if (!EVP_CipherInit_ex2(context.get(), cipher, Bytes(des.Key), Bytes(des.Vector),
                            static_cast<int>(direction), nullptr) ||
        !EVP_CipherUpdate(context.get(), out, &bodySize, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + bodySize, &tailSize)) {
        return std::nullopt;
    }
    output.truncate(bodySize + tailSize);
    return output;
}

} // namespace

std::optional<QByteArray> DesCipher::Encrypt(const QByteArray& plain) const
{
    return Transform(*this, Direction::Encrypt, plain);
}

std::optional<QByteArray> DesCipher::Decrypt(const QByteArray& enciphered) const
{
    return Transform(*this, Direction::Decrypt, enciphered);
}

} // namespace kemu
