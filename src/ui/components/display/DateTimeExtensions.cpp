/*
 * Formats dates and spans of experience for display. The selected locale decides the wording and
 * the order of year and month, but the separator of a short date comes from the device's culture.
 * The short forms only tell Japanese from the rest, while the year and month form chooses by the
 * language of the selected culture.
 */
#include "ui/components/display/DateTimeExtensions.h"

#include "domain/account/Locale.h"
#include "foundation/localization/LocaleFormats.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/LocalizeKey.h"
#include "foundation/localization/LocalizedString.h"
#include "platform/Device.h"

#include <algorithm>

namespace kemu::ui::DateTimeExtensions {
namespace {

bool IsJapanese()
{
    return LocalizationSettings::SelectedLocale().Code == domain::LocalizeLocale::Japanese_LocaleName;
}

QChar DateSeparator()
{
    const QString pattern =
        LocaleFormats::DatePattern(QLocale(Device::Facts().UiCulture), QLocale::ShortFormat);
    // Takes the first punctuation mark of the pattern: "dd.MM.yy" gives a dot. A pattern without
    // one falls back to the slash.
    const auto separator = std::ranges::find_if(pattern, [](QChar unit) { return unit.isPunct(); });
    return separator != pattern.end() ? *separator : u'/';
}

} // namespace

QString ToSelectedLocaleShortDateString(const DateTime& date)
{
    // Only the slash is swapped, after formatting, so the month stays first even where the culture
    // puts the day first: 7 March with a dot reads "03.07".
    return IsJapanese() ? date.ToString(u"MM月dd日") : date.ToString(u"MM/dd").replace(u'/', DateSeparator());
}

QString ToSelectedLocaleShortYearString(const DateTime& date)
{
    return date.ToString(IsJapanese() ? u"yyyy年"_s : u"yyyy"_s);
}

QString ToSelectedLocaleYearMonthString(const DateTime& date)
{
    const QLocale culture = LocalizationSettings::SelectedLocale().Culture();
    const int year = date.Year();
    const int month = date.Month();
    switch (culture.language()) {
    case QLocale::Japanese:
    case QLocale::Chinese:
        // Both numbers go in unpadded, so month 5 gives "5" and not "05".
        return u"%1年%2月"_s.arg(year).arg(month);
    case QLocale::Korean:
        return u"%1년 %2월"_s.arg(year).arg(month);
    case QLocale::Spanish:
        return u"%1 de %2"_s.arg(culture.standaloneMonthName(month), QString::number(year));
    default: {
        QString name = culture.standaloneMonthName(month);
        // Other languages keep the case that QLocale gives, as in the French "mai 2026".
        if (culture.language() == QLocale::English || culture.language() == QLocale::German) {
            name[0] = name[0].toUpper();
        }
        return u"%1 %2"_s.arg(name, QString::number(year));
    }
    }
}

QString ToExperienceYearAndMonthText(int year, int month)
{
    namespace Label = LocalizeKey::Label;

    // The language decides the form: English says "0 years", French "0 an".
    QString text = LocalizedString::Plural(Table::Label, Label::ExperienceYear, Label::ExperienceYears, year);
    // The year part stays even at zero, so 0 years and 5 months shows both parts.
    if (month >= 1) {
        text += u' ' +
                LocalizedString::Plural(Table::Label, Label::ExperienceMonth, Label::ExperienceMonths, month);
    }
    return text;
}

} // namespace kemu::ui::DateTimeExtensions
