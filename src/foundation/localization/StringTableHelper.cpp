/*
 * Searches a culture's tables backwards, from a text to the table and key that hold it. It loads
 * its own tables in the background rather than using the selected ones, which may be of another
 * locale and belong to the main thread.
 */
#include "foundation/localization/StringTableHelper.h"

#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/WordJoiner.h"
#include "platform/Background.h"
#include "platform/Text.h"

namespace kemu {

ValueNotFoundInTable::ValueNotFoundInTable(const QString& value, const QString& cultureName)
    : Exception(u"%1 not found in all tables with culture = %2."_s.arg(value, cultureName))
{}

// Both parameters are taken by value because the coroutine still reads them after it has been
// suspended.
Task<LocalizedString> StringTableHelper::FindTableNameAndKeyFromValue(QString value,
                                                                      std::optional<QString> cultureName)
{
    const QString culture = cultureName.value_or(LocalizationSettings::DefaultLocaleCode);
    // The culture may also be an alias, such as "zh-SC". An unknown one skips the search and ends
    // in the same exception as a text that is not found.
    if (const auto locale = LocalizationSettings::AvailableLocales().GetLocale(culture)) {
        const StringTables tables =
            co_await RunInBackground([locale] { return StringTables::Load(*locale); });
        // The tables' texts are joined for line breaking; the value is matched as a reader sees it.
        const QString plain = WithoutJoins(value);
        for (const auto& [tableName, table] : tables.ByName.asKeyValueRange()) {
            for (const auto& [key, text] : table.asKeyValueRange()) {
                if (WithoutJoins(text) == plain) {
                    co_return LocalizedString{tableName, key};
                }
            }
        }
    }
    throw ValueNotFoundInTable(value, culture);
}

} // namespace kemu
