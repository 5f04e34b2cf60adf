#include "foundation/localization/StringTableHelper.h"

#include "foundation/localization/LocalizationSettings.h"
#include "platform/Background.h"
#include "platform/Text.h"

namespace kemu {

ValueNotFoundInTable::ValueNotFoundInTable(const QString& value, const QString& cultureName)
    : Exception(u"%1 not found in all tables with culture = %2."_s.arg(value, cultureName))
{}

Task<LocalizedString> StringTableHelper::FindTableNameAndKeyFromValue(QString value,
                                                                      std::optional<QString> cultureName)
{
    const QString culture = cultureName.value_or(LocalizationSettings::DefaultLocaleCode);
    if (const auto locale = LocalizationSettings::AvailableLocales().GetLocale(culture)) {
        const StringTables tables =
            co_await RunInBackground([locale] { return StringTables::Load(*locale); });
        for (const auto& [tableName, table] : tables.ByName.asKeyValueRange()) {
            if (const QString key = table.key(value); !key.isEmpty()) {
                co_return LocalizedString{tableName, key};
            }
        }
    }
    throw ValueNotFoundInTable(value, culture);
}

} // namespace kemu
