#pragma once

#include <QString>

#include <vector>

namespace kemu {

/// Prepares a text of the string tables for line breaking, by the line breaker's own marks, so that no line
/// ends inside a word and no paragraph ends on one short word.
///
/// Japanese and Chinese are written without spaces: the characters of each unit are joined with U+2060 WORD
/// JOINER. A Chinese unit is a word, as a dictionary tells them; a Japanese unit is a phrase: a word with the
/// particles, auxiliaries and endings after it, a compound noun whole. A compound of loan words in katakana
/// moves to the next line whole in a sentence, where a line holds it; a label of the compound alone may break
/// between its words. A word joiner that a text holds already, where the dictionary would split a word,
/// stays.
///
/// The last two units of a paragraph are joined, in every language, when the last one is short (see
/// `IsShortWord`) and the paragraph holds three units or more: with U+00A0 NO-BREAK SPACE in place of the
/// last space where words are spaced, with a word joiner in Japanese. A two-unit text still breaks, one unit
/// a line, where its box is too narrow for both. Chinese joins its last two words in any paragraph, so that
/// no last line holds one lone character.
///
/// A mark that belongs to the word before it never starts a line: a space between them turns into a no-break
/// one. French sets U+202F NARROW NO-BREAK SPACE before ! ? ; and U+00A0 before : and inside « ».
QString JoinWords(const QString& text, const QString& localeCode);

/// A text joined by `JoinWords` as a reader sees it: without word joiners, and with spaces for no-break
/// spaces of either width.
QString WithoutJoins(QString text);

/// Whether the locale writes without spaces between words: Japanese and Chinese.
bool WritesWithoutSpaces(const QString& localeCode);

/// Where a line may break in a Japanese text: the edges of its phrases, and the edges of its punctuation and
/// spaces, as positions in `text`, ascending. The text has no word joiners.
std::vector<qsizetype> PhraseEdges(QStringView text);

/// Whether a word, or a Japanese phrase, is short enough that a line of it alone ends a paragraph badly: at
/// most eight Latin letters wide, a character of Chinese, Japanese or Korean counting as two. Punctuation,
/// spaces and joiners don't count.
bool IsShortWord(QStringView word);

} // namespace kemu
