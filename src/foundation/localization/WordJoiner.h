#pragma once

#include <QString>

namespace kemu {

/// Prepares a text of a language written without spaces, Japanese or Chinese, for line breaking: joins the
/// characters of each word, as a dictionary tells them, with U+2060 WORD JOINER, which the line breaker
/// honours, and joins each paragraph's last two words, so that no line ends inside a word and no last line
/// holds one lone character. Texts of other languages come back as they are.
QString JoinWords(const QString& text, const QString& localeCode);

/// Whether `JoinWords` changes texts of the locale.
bool WritesWithoutSpaces(const QString& localeCode);

} // namespace kemu
