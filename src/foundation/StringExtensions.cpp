/*
 * Checks, measures, shortens and enciphers text. Lengths and cuts are in UTF-16 units, and the
 * patterns are compiled once, on first use. `Encrypt` and `Decrypt` each build their cipher from
 * the current build settings, so a value reads back only under the key and vector that wrote it.
 */
#include "foundation/StringExtensions.h"

#include "foundation/DesCipher.h"
#include "platform/BuildSettings.h"
#include "platform/Exception.h"
#include "platform/Text.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QUrl>

#include <algorithm>

namespace kemu::StringExtensions {
namespace {

DesCipher StoredValueCipher()
{
    const BuildSettings& settings = BuildSettings::Current();
    return {.Key = settings.CipherKey, .Vector = settings.CipherVector};
}

} // namespace

bool IsSingleByteAlphaNumeric(const QString& value)
{
    // Without the anchoring, one permitted character anywhere in the text would be enough.
    static const QRegularExpression Pattern(QRegularExpression::anchoredPattern(u"[0-9a-zA-Z_-]+"));
    return Pattern.match(value).hasMatch();
}

bool IsHalfWidth(QChar value)
{
    return value.unicode() <= 0x7F;
}

int LengthConsideringHalfWidthAndFullWidth(const QString& value)
{
    // Each unit counts 2 and a half-width one gives 1 back: "aあ" is 2 * 2 - 1 = 3. A surrogate
    // pair counts 4.
    return static_cast<int>(2 * value.size() - std::ranges::count_if(value, IsHalfWidth));
}

QString Shortened(const QString& text, qsizetype mostUnits)
{
    if (text.size() <= mostUnits) {
        return text;
    }
    // Only the start is looked at: a code point past the cut tells whether a cluster ends at it.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme,
                                 QStringView(text).first(std::min(text.size(), mostUnits + 2)));
    clusters.setPosition(mostUnits);
    qsizetype cut = clusters.isAtBoundary() ? mostUnits : clusters.toPreviousBoundary();
    // No cluster ends within the limit. The cut then falls inside the first one, a unit earlier if
    // it would split a surrogate pair: with a limit of 1, a two-unit emoji leaves just the
    // ellipsis.
    if (cut <= 0) {
        cut = text[mostUnits - 1].isHighSurrogate() ? mostUnits - 1 : mostUnits;
    }
    // The ellipsis comes on top of the limit, so the result can have `mostUnits` + 1 units.
    return text.first(cut) + QChar(0x2026);
}

bool IsUrlFormat(const QString& input)
{
    static const QRegularExpression Pattern(u"^s?https?://[-_.!~*'()a-zA-Z0-9;/?:@&=+$,%#]+$"_s);
    return Pattern.match(input).hasMatch();
}

bool IsYoutubeContentsURL(const QString& url)
{
    const QString& prefix = BuildSettings::Current().VideoSitePrefix;
    const QUrl address(url);
    // The prefix alone would admit "https://site.example.evil.test" and "https://site.example@evil.test".
    return url.startsWith(prefix) && address.scheme() == "https"_L1 &&
           address.authority() == QUrl(prefix).authority();
}

QString Encrypt(const QString& encryptString)
{
    const auto enciphered = StoredValueCipher().Encrypt(encryptString.toUtf8());
    if (!enciphered)
        throw InvalidOperation(u"The value could not be enciphered."_s);
    return QString::fromLatin1(enciphered->toBase64());
}

QString Decrypt(const QString& decryptString)
{
    const auto enciphered =
        QByteArray::fromBase64Encoding(decryptString.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    // Qt accepts Base64 without its padding even when asked to be strict.
    if (!enciphered || decryptString.size() % 4 != 0)
        return decryptString;
    const auto plain = StoredValueCipher().Decrypt(*enciphered);
    // Plain text can pass as Base64: "user" decodes to three bytes, less than one DES block. When
    // deciphering fails, the input is given back.
    return plain ? QString::fromUtf8(plain->constData(), plain->size()) : decryptString;
}

} // namespace kemu::StringExtensions
