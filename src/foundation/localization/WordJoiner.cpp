#include "foundation/localization/WordJoiner.h"

#include "platform/Text.h"

#include <unicode/ubrk.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace kemu {
namespace {

constexpr QChar WordJoiner = u'\u2060';
constexpr QChar NoBreakSpace = u'\u00A0';
constexpr QChar NarrowNoBreakSpace = u'\u202F';
// Widths in Latin letters. A last word up to this wide looks left behind on a line of its own.
constexpr int LongestShortWord = 8;
// A joined pair wider than this may not fit a button or a tab, and is left to break.
constexpr int WidestPair = 20;
// A line of running text holds sixteen Japanese characters on the narrowest screen: a compound of loan words
// up to this wide fits one.
constexpr int WidestWholeCompound = 32;

struct Segment
{
    qsizetype Start;
    qsizetype End;
    bool IsWord;
    // Digits keep together without help.
    bool IsLetters;
};

std::vector<Segment> Words(QStringView text, const QByteArray& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto close = [](UBreakIterator* iterator) { ubrk_close(iterator); };
    const std::unique_ptr<UBreakIterator, decltype(close)> iterator(
        ubrk_open(UBRK_WORD, locale.constData(), reinterpret_cast<const UChar*>(text.utf16()),
                  static_cast<int32_t>(text.size()), &status),
        close);
    std::vector<Segment> segments;
    if (U_FAILURE(status)) {
        return segments;
    }
    for (int32_t start = ubrk_first(iterator.get()), end = ubrk_next(iterator.get()); end != UBRK_DONE;
         start = end, end = ubrk_next(iterator.get())) {
        const int32_t kind = ubrk_getRuleStatus(iterator.get());
        segments.push_back({start, end, kind >= UBRK_WORD_NONE_LIMIT, kind >= UBRK_WORD_NUMBER_LIMIT});
    }
    return segments;
}

// ---- Japanese phrases
// ----------------------------------------------------------------------------------------

char32_t FirstOf(QStringView text)
{
    return text.isEmpty() ? 0 : QStringView(text.left(2)).toUcs4().front();
}

char32_t LastOf(QStringView text)
{
    return text.isEmpty() ? 0 : QStringView(text.right(2)).toUcs4().back();
}

bool IsHiragana(char32_t character)
{
    return QChar::script(character) == QChar::Script_Hiragana;
}

/// A content word (a noun, a verb's stem) is written in kanji, katakana or Latin letters, or is a figure; the
/// particles, auxiliaries and endings that follow it are written in hiragana.
bool IsContent(char32_t character)
{
    // The long-vowel mark and the kanji repeat mark are of no script of their own.
    if (character == U'\u30FC' || character == U'\u3005') {
        return true;
    }
    switch (QChar::script(character)) {
    case QChar::Script_Han:
    case QChar::Script_Katakana:
    case QChar::Script_Latin:
        return true;
    default:
        return QChar::isNumber(character);
    }
}

bool IsPlaceholder(QStringView word)
{
    return word.size() > 2 && word.front() == u'{' && word.back() == u'}';
}

bool BeginsWithContent(QStringView word)
{
    return IsPlaceholder(word) || IsContent(FirstOf(word));
}

bool EndsWithContent(QStringView word)
{
    return IsPlaceholder(word) || IsContent(LastOf(word));
}

bool IsOneOf(QStringView word, const auto& words)
{
    return std::ranges::find(words, word) != std::ranges::end(words);
}

// Adverbs written in hiragana: each is a phrase of its own.
constexpr std::array<QStringView, 16> Adverbs = {
    u"すでに", u"しばらく", u"もう一度", u"もう", u"まだ",   u"また",     u"まず",   u"さらに",
    u"すぐに", u"すぐ",     u"ぜひ",     u"よく", u"もっと", u"ちょっと", u"いつも", u"どうぞ",
};
// Words in hiragana that begin a phrase after a particle, besides the adverbs.
constexpr std::array<QStringView, 22> Openers = {
    u"この", u"その", u"あの",   u"どの",   u"これ",   u"それ",       u"あれ", u"どれ",
    u"ここ", u"そこ", u"どこ",   u"こちら", u"あなた", u"みんな",     u"お",   u"ご",
    u"いつ", u"どう", u"すべて", u"ほか",   u"あと",   u"ありがとう",
};
// Particles, and the conjunctive て, after which a phrase ends.
constexpr std::array<QStringView, 22> Particles = {
    u"は",   u"が",   u"を",   u"に",   u"へ",   u"と",   u"も",   u"の",       u"や",   u"で",   u"て",
    u"では", u"には", u"とは", u"にも", u"でも", u"とも", u"から", u"について", u"まで", u"より", u"など",
};
// The second verbs of compound verbs ("読み込む", "取り消す"), which the dictionary may split off.
constexpr QStringView SecondVerbs = u"込消出取合付替換直続返切抜戻始終忘過通立寄掛";
// The kana that end a verb's stem before a second verb: the i and e rows.
constexpr QStringView StemEndings = u"いきぎしじちにひびみりえけげせぜてでねべめれ";

bool IsKatakana(char32_t character)
{
    return character == U'\u30FC' || QChar::script(character) == QChar::Script_Katakana;
}

int Width(QStringView text);

/// Whether the loan words that meet at `at` in `text` are to move to a new line together: a compound of
/// katakana, its words written together or with middle dots between them, that a line holds whole, in a
/// sentence. A compound that is all of its paragraph is a label, which a tile or a tab may set narrower than
/// the compound; there the break between its words is the one that a second line can take.
bool KeepsCompoundWhole(QStringView text, qsizetype at)
{
    const auto inCompound = [&](qsizetype index) {
        return IsKatakana(text[index].unicode()) || text[index] == u'\u30FB' || text[index] == u'\uFF65';
    };
    qsizetype start = at;
    qsizetype end = at;
    while (start > 0 && inCompound(start - 1)) {
        --start;
    }
    while (end < text.size() && inCompound(end)) {
        ++end;
    }
    const auto endsLine = [&](qsizetype index) { return text[index] == u'\n' || text[index] == u'\u2028'; };
    const bool alone = (start == 0 || endsLine(start - 1)) && (end == text.size() || endsLine(end));
    return !alone && Width(text.mid(start, end - start)) <= WidestWholeCompound;
}

/// Whether two words of a compound meet, at `at` in `text`, where a loan word in katakana meets kanji
/// ("クリケット|対戦履歴"), or another loan word ("アイテム|ショップ"): a line may break there, as at the
/// hyphen of a compound in a language with spaces, unless the loan words keep together (see
/// `KeepsCompoundWhole`). A kanji of one character is a prefix or suffix ("全プレイヤー", "メンバー数"), and
/// katakana of two or fewer is a part of its loan word that the dictionary split off; neither goes to another
/// line.
bool JoinsLoanWord(QStringView text, qsizetype at, QStringView before, QStringView word)
{
    const auto isKanji = [](char32_t character) { return QChar::script(character) == QChar::Script_Han; };
    const char32_t last = LastOf(before);
    const char32_t first = FirstOf(word);
    if (IsKatakana(last) && IsKatakana(first)) {
        return before.size() > 2 && word.size() > 2 && !KeepsCompoundWhole(text, at);
    }
    const bool meets = (IsKatakana(last) && isKanji(first)) || (isKanji(last) && IsKatakana(first));
    return meets && before.size() > 1 && word.size() > 1;
}

bool IsOpener(QStringView word)
{
    // An honorific prefix written together with its word ("お試し", "ご自身") opens a phrase as the prefix
    // does.
    const bool prefixed = word.size() > 1 && (word.front() == u'お' || word.front() == u'ご') &&
                          IsContent(FirstOf(word.mid(1)));
    return prefixed || IsOneOf(word, Openers) || IsOneOf(word, Adverbs);
}

/// Whether a new phrase starts at the word `at` in `text`, which follows `before` with nothing between them.
bool StartsPhrase(QStringView text, QStringView before, qsizetype at, QStringView word)
{
    if (before == u"お" || before == u"ご") {
        return false;
    }
    if (BeginsWithContent(word)) {
        if (IsOneOf(before, Adverbs)) {
            return true;
        }
        const bool compoundVerb = at >= 2 && !IsOneOf(before, Particles) &&
                                  StemEndings.contains(text[at - 1]) && IsContent(text[at - 2].unicode()) &&
                                  SecondVerbs.contains(text[at]);
        // A counter after a figure: "3か月".
        const bool counter = before == u"か" && at >= 2 && (text[at - 2].isNumber() || text[at - 2] == u'}');
        // A run of content words is one compound; after an ending, a content word starts the next phrase.
        return (!EndsWithContent(before) && !compoundVerb && !counter) ||
               JoinsLoanWord(text, at, before, word);
    }
    return (IsOneOf(before, Particles) || IsOneOf(before, Adverbs)) && IsOpener(word);
}

bool IsClosing(QChar character)
{
    const auto category = character.category();
    return category == QChar::Punctuation_Close || category == QChar::Punctuation_FinalQuote;
}

// Marks that join the words on either side: a range ("6～16"), a list of nouns ("国・地域").
constexpr QStringView Links = u"\u30FB\uFF65\uFF5E\u301C";

/// A placeholder of a format ("{0}") is read as one word, a figure or a name.
std::vector<Segment> WithPlaceholders(QStringView text, std::vector<Segment> segments)
{
    std::vector<Segment> merged;
    for (std::size_t index = 0; index < segments.size(); ++index) {
        const Segment& each = segments[index];
        if (index + 2 < segments.size() && text.mid(each.Start, each.End - each.Start) == u"{" &&
            segments[index + 1].IsWord && !segments[index + 1].IsLetters &&
            text.mid(segments[index + 2].Start, segments[index + 2].End - segments[index + 2].Start) ==
                u"}") {
            merged.push_back({each.Start, segments[index + 2].End, true, false});
            index += 2;
        } else {
            merged.push_back(each);
        }
    }
    return merged;
}

/// Whether each segment of a Japanese text is joined to the one before it, in one phrase.
std::vector<bool> InPhrase(QStringView text, const std::vector<Segment>& segments)
{
    const auto textOf = [&](const Segment& segment) {
        return text.mid(segment.Start, segment.End - segment.Start);
    };
    std::vector<bool> joined(segments.size(), false);
    for (std::size_t index = 1; index < segments.size(); ++index) {
        const Segment& before = segments[index - 1];
        const Segment& each = segments[index];
        if (before.IsWord && each.IsWord) {
            joined[index] = !StartsPhrase(text, textOf(before), each.Start, textOf(each));
        } else if (each.IsWord) {
            // A particle belongs to the quoted word before it, and a link to the words on both sides.
            const QStringView mark = textOf(before);
            joined[index] =
                Links.contains(mark.back()) ||
                (IsClosing(mark.back()) && IsHiragana(FirstOf(textOf(each))) && !IsOpener(textOf(each)));
        } else if (before.IsWord) {
            joined[index] = Links.contains(textOf(each).front());
        }
    }
    return joined;
}

// ---- Marks
// ---------------------------------------------------------------------------------------------------

/// Marks that close what comes before them: a line never starts with one. Chinese and Japanese closing marks
/// are among them, for a space that a text may hold before one.
constexpr QStringView ClosingMarks =
    u"!?:;,.\u2026)]}\u201D\u3001\u3002\u300D\u300F\u3011\uFF09\uFF01\uFF1F\uFF1A\uFF1B\uFF0C\uFF0E";
/// Marks after which the line breaker may end a line even before a no-break space.
constexpr QStringView BreaksAfter = u"-/\u2010\u2013\u2014";

/// The space between a word and a mark that belongs to it, in French typography: a thin one before the tall
/// marks, a word space before the colon and inside the guillemets.
QChar FrenchSpaceBefore(QChar mark)
{
    return QStringView(u"!?;").contains(mark) ? NarrowNoBreakSpace : NoBreakSpace;
}

/// Keeps each mark that belongs to a word on the word's line: a space between them turns into a no-break
/// space. French sets a space before ! ? : ; and inside « », and the text may have either kind of space
/// there.
QString KeepMarksWithTheirWords(QStringView paragraph, bool french)
{
    const auto isSpace = [](QChar each) {
        return each == u' ' || each == NoBreakSpace || each == NarrowNoBreakSpace;
    };
    QString kept;
    kept.reserve(paragraph.size() + 4);
    for (qsizetype at = 0; at < paragraph.size(); ++at) {
        const QChar each = paragraph[at];
        if (!isSpace(each) || at == 0 || at + 1 == paragraph.size() || isSpace(paragraph[at - 1])) {
            kept += each;
            continue;
        }
        const QChar after = paragraph[at + 1];
        const QChar before = paragraph[at - 1];
        QChar space = each;
        if (french && (QStringView(u"!?:;\u00BB").contains(after) || before == u'\u00AB')) {
            space = before == u'\u00AB' ? NoBreakSpace : FrenchSpaceBefore(after);
        } else if (each == u' ' && ClosingMarks.contains(after)) {
            space = NoBreakSpace;
        }
        const bool holds = space != u' ' && before != u'\u00AB';
        if (holds && BreaksAfter.contains(before)) {
            // "« - »": a break after the hyphen would start a line with the space and the mark.
            kept += WordJoiner;
        }
        kept += space;
    }
    return kept;
}

// ---- Joining
// -------------------------------------------------------------------------------------------------

/// How wide a text is, in Latin letters: a character of Chinese, Japanese or Korean counts as two. Only
/// letters and figures count.
int Width(QStringView text)
{
    int width = 0;
    for (const char32_t character : text.toUcs4()) {
        if (QChar::isLetterOrNumber(character)) {
            const auto script = QChar::script(character);
            const bool wide = script == QChar::Script_Han || script == QChar::Script_Hiragana ||
                              script == QChar::Script_Katakana || script == QChar::Script_Hangul;
            width += wide ? 2 : 1;
        } else if (character == U'\u30FC' || character == U'\u3005') {
            width += 2;
        }
    }
    return width;
}

/// Where the last unit of a paragraph starts, given the starts of all its units, if the last two are to be
/// kept on one line.
std::optional<qsizetype> LastPairJoin(QStringView paragraph, const std::vector<qsizetype>& starts)
{
    if (starts.size() < 3) {
        return std::nullopt;
    }
    const qsizetype last = starts.back();
    const qsizetype before = starts[starts.size() - 2];
    if (!IsShortWord(paragraph.mid(last)) || Width(paragraph.mid(before)) > WidestPair) {
        return std::nullopt;
    }
    return last;
}

QString JoinSpaced(QStringView paragraph)
{
    std::vector<qsizetype> starts;
    for (qsizetype at = 0; at < paragraph.size(); ++at) {
        if (paragraph[at] != u' ' && (at == 0 || paragraph[at - 1] == u' ')) {
            starts.push_back(at);
        }
    }
    QString joined = paragraph.toString();
    if (const auto last = LastPairJoin(paragraph, starts)) {
        // Only the space right before the word turns; a run of spaces keeps its other breaks.
        joined[*last - 1] = NoBreakSpace;
    }
    return joined;
}

QString JoinUnspaced(QStringView paragraph, const QByteArray& locale)
{
    const bool phrases = locale == "ja";
    // A placeholder is one word, which the text that fills it in takes the place of.
    const std::vector<Segment> segments = WithPlaceholders(paragraph, Words(paragraph, locale));
    // Without a word break the text stays as it is, to be broken anywhere rather than lost.
    if (segments.empty()) {
        return paragraph.toString();
    }
    const std::vector<bool> inPhrase =
        phrases ? InPhrase(paragraph, segments) : std::vector<bool>(segments.size(), false);

    std::optional<qsizetype> lastJoin;
    if (phrases) {
        std::vector<qsizetype> starts;
        for (std::size_t index = 0; index < segments.size(); ++index) {
            if (segments[index].IsWord && !inPhrase[index]) {
                starts.push_back(segments[index].Start);
            }
        }
        lastJoin = LastPairJoin(paragraph, starts);
    } else {
        // The last two words stay on one line; punctuation after them goes with them by itself.
        for (auto each = segments.rbegin(); each != segments.rend(); ++each) {
            if (each->IsWord) {
                const auto before = std::next(each);
                if (before != segments.rend() && before->IsWord) {
                    lastJoin = each->Start;
                }
                break;
            }
        }
    }

    QString joined;
    joined.reserve(paragraph.size() * 2);
    for (std::size_t index = 0; index < segments.size(); ++index) {
        const Segment& segment = segments[index];
        if (!joined.isEmpty() && (inPhrase[index] || segment.Start == lastJoin)) {
            joined += WordJoiner;
        }
        for (qsizetype at = segment.Start; at < segment.End; ++at) {
            const QChar character = paragraph[at];
            // A joiner that the text holds already, where the dictionary would split a word, is the only one.
            if (segment.IsLetters && at > segment.Start && !character.isLowSurrogate() &&
                !character.isSpace() && !paragraph[at - 1].isSpace() && character != WordJoiner &&
                paragraph[at - 1] != WordJoiner) {
                joined += WordJoiner;
            }
            joined += character;
        }
    }
    return joined;
}

} // namespace

bool WritesWithoutSpaces(const QString& localeCode)
{
    return localeCode.startsWith(u"ja"_s) || localeCode.startsWith(u"zh"_s);
}

QString WithoutJoins(QString text)
{
    return text.remove(WordJoiner).replace(NoBreakSpace, u' ').replace(NarrowNoBreakSpace, u' ');
}

bool IsShortWord(QStringView word)
{
    const int width = Width(word);
    return width > 0 && width <= LongestShortWord;
}

std::vector<qsizetype> PhraseEdges(QStringView text)
{
    const std::vector<Segment> segments = WithPlaceholders(text, Words(text, "ja"));
    const std::vector<bool> inPhrase = InPhrase(text, segments);
    std::vector<qsizetype> edges;
    for (std::size_t index = 0; index < segments.size(); ++index) {
        if (!inPhrase[index]) {
            edges.push_back(segments[index].Start);
        }
    }
    edges.push_back(text.size());
    return edges;
}

QString JoinWords(const QString& text, const QString& localeCode)
{
    if (text.isEmpty()) {
        return text;
    }
    const bool unspaced = WritesWithoutSpaces(localeCode);
    const QByteArray locale = localeCode.left(2).toLatin1();
    const bool french = locale == "fr";
    QStringList paragraphs;
    for (const QStringView each : QStringView(text).split(u'\n')) {
        const QString paragraph = KeepMarksWithTheirWords(each, french);
        paragraphs.append(unspaced ? JoinUnspaced(paragraph, locale) : JoinSpaced(paragraph));
    }
    return paragraphs.join(u'\n');
}

} // namespace kemu
