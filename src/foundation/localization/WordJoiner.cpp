#include "foundation/localization/WordJoiner.h"

#include "platform/Text.h"

#include <unicode/ubrk.h>

#include <memory>
#include <vector>

namespace kemu {
namespace {

constexpr QChar WordJoiner = u'\u2060';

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

QString JoinParagraph(QStringView paragraph, const QByteArray& locale)
{
    const std::vector<Segment> segments = Words(paragraph, locale);
    // Without a word break the text stays as it is, to be broken anywhere rather than lost.
    if (segments.empty()) {
        return paragraph.toString();
    }
    // The last two words stay on one line; punctuation after them goes with them by itself.
    qsizetype lastJoin = -1;
    for (auto each = segments.rbegin(); each != segments.rend(); ++each) {
        if (each->IsWord) {
            const auto before = std::next(each);
            if (before != segments.rend() && before->IsWord) {
                lastJoin = each->Start;
            }
            break;
        }
    }
    QString joined;
    joined.reserve(paragraph.size() * 2);
    for (const Segment& segment : segments) {
        if (segment.Start == lastJoin && !joined.isEmpty()) {
            joined += WordJoiner;
        }
        for (qsizetype at = segment.Start; at < segment.End; ++at) {
            const QChar character = paragraph[at];
            if (segment.IsLetters && at > segment.Start && !character.isLowSurrogate() &&
                !character.isSpace() && !paragraph[at - 1].isSpace()) {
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

QString JoinWords(const QString& text, const QString& localeCode)
{
    if (!WritesWithoutSpaces(localeCode) || text.isEmpty()) {
        return text;
    }
    const QByteArray locale = localeCode.left(2).toLatin1();
    QStringList paragraphs;
    for (const QStringView paragraph : QStringView(text).split(u'\n')) {
        paragraphs.append(JoinParagraph(paragraph, locale));
    }
    return paragraphs.join(u'\n');
}

} // namespace kemu
