/*
 * Reads texts from the selected locale's tables on each call, so nothing here has to be refreshed
 * when the locale changes. Plurals first choose between two texts and then fill in the count.
 */
#include "foundation/localization/LocalizedString.h"

#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/PluralForm.h"
#include "platform/Text.h"

#include <QRegularExpression>

namespace kemu {

bool LocalizedString::IsValid() const
{
    return !TableName.isEmpty() && !Key.isEmpty();
}

QString LocalizedString::Text() const
{
    return Get(TableName, Key);
}

QString LocalizedString::Get(const QString& tableName, const QString& key)
{
    // An unknown table name gives an empty table, so it ends in the same notice as an unknown key.
    // The copy is cheap, since QMap shares its data.
    const StringTable table = LocalizationSettings::SelectedTables().ByName.value(tableName);
    const auto entry = table.find(key);
    return entry != table.end() ? *entry : u"No translation found for '%1' in %2"_s.arg(key, tableName);
}

QString LocalizedString::Plural(const QString& tableName, const QString& oneKey, const QString& otherKey,
                                qint64 count)
{
    return ChoosePlural(Get(tableName, oneKey), Get(tableName, otherKey), count);
}

QString LocalizedString::ChoosePlural(const QString& one, const QString& other, qint64 count)
{
    const bool isOne =
        PluralFormOf(LocalizationSettings::SelectedLocale().Culture(), count) == PluralForm::One;
    return FillPlaceholders(isOne ? one : other, {QString::number(count)});
}

QString LocalizedString::FillPlaceholders(const QString& text, const QStringList& arguments)
{
    // At most two digits, so the index always fits an int.
    static const QRegularExpression Placeholder(uR"(\{([0-9]{1,2})\})"_s);

    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : Placeholder.globalMatch(text)) {
        result += QStringView(text).sliced(copied, match.capturedStart() - copied);
        // An index beyond the arguments falls back to the placeholder itself: "{0} of {2}" with
        // the single argument "5" gives "5 of {2}". Matches are sought in `text`, not in `result`,
        // so inserted arguments are not scanned again.
        result += arguments.value(match.capturedView(1).toInt(), match.captured());
        copied = match.capturedEnd();
    }
    return result.append(QStringView(text).sliced(copied));
}

} // namespace kemu
