/*
 * Holds the date and time patterns of the offered languages against what Qt's formatter can fill
 * in. The first test cuts each pattern into letter runs with LettersOf and formats every run
 * alone; the other two pin finished time strings and the rewriting of day period letters that
 * makes such strings possible.
 */
#include "foundation/localization/LocaleFormats.h"

#include "foundation/localization/LocalizationSettings.h"
#include "support/platform/Testing.h"

#include <QTimeZone>

namespace kemu::test {
namespace {

/// The letters of a pattern outside its quotes, each as Qt reads it: a run of one letter, or "AP" in any
/// case.
QStringList LettersOf(QStringView pattern)
{
    QStringList letters;
    // A doubled quote flips this twice and leaves it as it was, which suits both its uses: a
    // literal quote outside quoted text and one within it, as in 'o''clock'.
    bool quoted = false;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar unit = pattern[at];
        if (unit == u'\'') {
            quoted = !quoted;
            continue;
        }
        // Characters such as 年 count as letters in Unicode but are plain text in a pattern, hence
        // the ASCII limit.
        if (quoted || unit.unicode() > 0x7F || !unit.isLetter()) {
            continue;
        }
        qsizetype end = at + 1;
        // "A" and "p" differ, so the run rule below would split them. Taken as a pair, "h:mm AP"
        // gives "h", "mm" and "AP".
        if (unit.toLower() == u'a' && end < pattern.size() && pattern[end].toLower() == u'p') {
            ++end;
        } else {
            while (end < pattern.size() && pattern[end] == unit) {
                ++end;
            }
        }
        letters.append(pattern.sliced(at, end - at).toString());
        // The loop's own increment then moves on to end, the first unit after the run.
        at = end - 1;
    }
    return letters;
}

TEST(LocaleFormats, EveryLetterOfEachLanguagesDatesAndTimesIsOneThatQtFillsIn)
{
    struct Pattern
    {
        const char* Name;
        QString (*Of)(const QLocale&, QLocale::FormatType);
    };
    // In the afternoon, so that a day period left as it stands would show.
    const QDateTime moment(QDate(2026, 5, 3), QTime(14, 42, 7), QTimeZone::utc());
    int checked = 0;
    for (const Locale& locale : LocalizationSettings::AvailableLocales().Locales) {
        const QLocale culture = locale.Culture();
        for (const auto& [name, of] :
             {Pattern{"time", LocaleFormats::TimePattern}, Pattern{"date", LocaleFormats::DatePattern}}) {
            for (const auto& [type, length] :
                 {std::pair{QLocale::ShortFormat, "short"}, std::pair{QLocale::LongFormat, "long"},
                  std::pair{QLocale::NarrowFormat, "narrow"}}) {
                const QString pattern = of(culture, type);
                // At this moment "mm" has to come back as "42". Formatting run by run keeps filled
                // letters from hiding one that was left as it stands.
                for (const QString& letters : LettersOf(pattern)) {
                    // Qt prints a letter that it does not know as it stands.
                    EXPECT_NE(culture.toString(moment, letters), letters)
                        << locale.Code << " " << length << " " << name << ": " << pattern;
                    ++checked;
                }
            }
        }
    }
    // Without a floor the test would also pass if no locale were listed or the patterns came back
    // empty, since the loops above would then check nothing.
    EXPECT_GT(checked, 100);
}

TEST(LocaleFormats, ATimeReadsWithItsLanguagesOwnMorningAndAfternoonWords)
{
    // The edges of the 12-hour clock matter most: half past midnight is 12:30 with the morning
    // word, and noon is 12:00 with the afternoon word. Padding also differs, 9:05 in Spanish
    // against 09:05 in German.
    const std::tuple<const char*, QTime, QString> cases[] = {
        {"zh-Hant", QTime(9, 5), u"上午9:05"_s},   {"zh-Hant", QTime(14, 42), u"下午2:42"_s},
        {"zh-Hant", QTime(0, 30), u"上午12:30"_s}, {"zh-Hant", QTime(12, 0), u"下午12:00"_s},
        {"ko-KR", QTime(14, 42), u"오후 2:42"_s},  {"en-US", QTime(14, 42), u"2:42 PM"_s},
        {"es-ES", QTime(9, 5), u"9:05"_s},         {"de-DE", QTime(9, 5), u"09:05"_s},
        {"ja-JP", QTime(14, 42), u"14:42"_s},      {"zh-Hans", QTime(14, 42), u"14:42"_s},
    };
    for (const auto& [code, time, shown] : cases) {
        const QLocale culture =
            LocalizationSettings::AvailableLocales().GetLocale(QString::fromLatin1(code))->Culture();
        EXPECT_EQ(LocaleFormats::ToTimeString(culture, time, QLocale::ShortFormat), shown) << code;
    }
}

TEST(LocaleFormats, ADayPeriodOfAnyWidthBecomesTheWordAndOneInQuotesStaysALetter)
{
    // A run of B or b, whatever its length, becomes a single "Ap". In "'o''clock B' h 'B'B" the
    // doubled quote does not end the quoted text, so only the last B changes; in "''Bh" the pair
    // opens nothing, so its B is replaced.
    const std::pair<QString, QString> cases[] = {
        {u"Bh:mm"_s, u"Aph:mm"_s},
        {u"h:mm BBBB"_s, u"h:mm Ap"_s},
        {u"bbbbb h"_s, u"Ap h"_s},
        {u"'B' Bh"_s, u"'B' Aph"_s},
        {u"'o''clock B' h 'B'B"_s, u"'o''clock B' h 'B'Ap"_s},
        {u"''Bh"_s, u"''Aph"_s},
        {u"HH:mm"_s, u"HH:mm"_s},
    };
    for (const auto& [pattern, known] : cases) {
        EXPECT_EQ(LocaleFormats::WithKnownDayPeriods(pattern), known) << pattern;
    }
}

} // namespace
} // namespace kemu::test
