#pragma once

#include <QString>

namespace kemu::StringExtensions {

/// One or more ASCII letters, digits, "_" or "-", and nothing else.
bool IsSingleByteAlphaNumeric(const QString& value);

/// True for U+0000 to U+007F only: half-width katakana is not half-width here.
bool IsHalfWidth(QChar value);

/// Counts 1 for each half-width UTF-16 unit and 2 for any other.
int LengthConsideringHalfWidthAndFullWidth(const QString& value);

/// The text, or where it is longer than `mostUnits` UTF-16 units, as much of its start as ends at a cluster's
/// end within them, and an ellipsis. A cluster that alone is longer is cut between its code points.
QString Shortened(const QString& text, qsizetype mostUnits);

/// Tells a web address from an asset address. It does not prove that the address can be fetched.
bool IsUrlFormat(const QString& input);

/// True when `url` begins with the video site's prefix of the build settings.
bool IsYoutubeContentsURL(const QString& url);

/// The stored-value cipher: DES-CBC under the build's key and vector, as Base64. Throws `InvalidOperation`
/// when it cannot encipher, so that a secret is never stored as it is.
QString Encrypt(const QString& encryptString);

/// Undoes `Encrypt`. A text that is no cipher text comes back unchanged, so plain stored values still read.
QString Decrypt(const QString& decryptString);

} // namespace kemu::StringExtensions
