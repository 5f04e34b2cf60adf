#pragma once

#include <QLocale>
#include <QString>

/// A culture's own patterns for dates and times, in letters that Qt expands.
///
/// Qt prints a pattern letter that it does not know as it stands: Traditional Chinese writes its short time
/// "Bh:mm", with a day period, and Qt drew it "B2:42". A day period ("B", "b", any length) becomes the
/// culture's morning or afternoon word, its `amText` or `pmText` as it is written: "下午2:42".
namespace kemu::LocaleFormats {

QString TimePattern(const QLocale& culture, QLocale::FormatType type);
QString DatePattern(const QLocale& culture, QLocale::FormatType type);

/// `time` as the culture writes it in a pattern of that type.
QString ToTimeString(const QLocale& culture, QTime time, QLocale::FormatType type);

/// A pattern in Qt's letters, with each day period outside quotes turned into the morning or afternoon word.
QString WithKnownDayPeriods(QStringView pattern);

} // namespace kemu::LocaleFormats
