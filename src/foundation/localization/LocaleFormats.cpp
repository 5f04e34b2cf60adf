/*
 * Fetches a culture's date and time patterns and rewrites the day-period letters that Qt would
 * print literally. Both pattern getters pass through `WithKnownDayPeriods`, and `ToTimeString`
 * hands the result back to the same culture, which supplies the words.
 */
#include "foundation/localization/LocaleFormats.h"

#include "platform/Text.h"

#include <QTime>

namespace kemu::LocaleFormats {

QString TimePattern(const QLocale& culture, QLocale::FormatType type)
{
    return WithKnownDayPeriods(culture.timeFormat(type));
}

QString DatePattern(const QLocale& culture, QLocale::FormatType type)
{
    return WithKnownDayPeriods(culture.dateFormat(type));
}

QString ToTimeString(const QLocale& culture, QTime time, QLocale::FormatType type)
{
    return culture.toString(time, TimePattern(culture, type));
}

QString WithKnownDayPeriods(QStringView pattern)
{
    QString known;
    known.reserve(pattern.size() + 1);
    bool quoted = false;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar unit = pattern[at];
        if (unit == u'\'') {
            // A doubled quote, which stands for a literal one, toggles twice and leaves the state
            // as it was.
            quoted = !quoted;
        } else if (!quoted && (unit == u'B' || unit == u'b')) {
            // Skips the rest of the run, so "BBBBh:mm" becomes "Aph:mm" with one word, not four.
            while (at + 1 < pattern.size() && pattern[at + 1] == unit) {
                ++at;
            }
            // "Ap" is the word as the culture writes it; "AP" and "ap" would change its case.
            known += u"Ap"_s;
            continue;
        }
        known += unit;
    }
    return known;
}

} // namespace kemu::LocaleFormats
