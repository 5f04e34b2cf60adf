/*
 * Turns a Chinese culture name into one of two aliases, which the provider resolves to a locale.
 */
#include "foundation/localization/LocalesSerector_zh.h"

#include "platform/Text.h"

namespace kemu {

std::optional<Locale> LocalesSerector_zh::GetStartupLocale(const LocalesProvider& availableLocales,
                                                           const QString& cultureName)
{
    const QStringList parts = cultureName.split(u'-');
    if (parts.first() != u"zh") {
        return std::nullopt;
    }
    // The second part decides: "zh-Hans-HK" is Simplified, "zh-TW" Traditional. The size is tested
    // first because "zh" alone has no second part.
    const bool isSimplified = parts.size() == 1 || parts[1] == u"Hans" || parts[1] == u"CN";
    return availableLocales.GetLocale(isSimplified ? u"zh-SC"_s : u"zh-TC"_s);
}

} // namespace kemu
