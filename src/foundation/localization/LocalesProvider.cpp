/*
 * Finds locales by walking a list in order, so where several match the earliest wins, and a miss
 * gives an empty optional. The result is a copy, independent of the list.
 */
#include "foundation/localization/LocalesProvider.h"

#include <algorithm>

namespace kemu {
namespace {

std::optional<Locale> FirstOf(const std::vector<Locale>& locales, auto matches)
{
    const auto found = std::ranges::find_if(locales, matches);
    return found == locales.end() ? std::nullopt : std::optional(*found);
}

QString LanguageOf(const QString& cultureName)
{
    // "zh-Hant" gives "zh"; a name without a hyphen comes back whole.
    return cultureName.section(u'-', 0, 0);
}

} // namespace

std::optional<Locale> LocalesProvider::GetLocale(const QString& identifier) const
{
    return FirstOf(Locales, [&](const Locale& locale) {
        // Without the check for an empty alias, an empty identifier would match the first locale
        // that has none.
        return locale.Code == identifier || (!locale.Alias.isEmpty() && locale.Alias == identifier);
    });
}

std::optional<Locale> LocalesProvider::FindByName(const QString& text) const
{
    return FirstOf(Locales, [&](const Locale& locale) { return locale.LocaleName.contains(text); });
}

std::optional<Locale> LocalesProvider::FindByLanguage(const QString& cultureName) const
{
    const QString language = LanguageOf(cultureName);
    return FirstOf(Locales, [&](const Locale& locale) { return LanguageOf(locale.Code) == language; });
}

} // namespace kemu
