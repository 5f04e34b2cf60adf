#pragma once

#include "foundation/localization/Locale.h"

#include <optional>
#include <vector>

namespace kemu {

/// A list of locales and the ways to find one in it.
struct LocalesProvider
{
    std::vector<Locale> Locales;

    /// The locale whose code or alias is `identifier`.
    std::optional<Locale> GetLocale(const QString& identifier) const;
    /// The first locale whose `LocaleName` contains `text`.
    std::optional<Locale> FindByName(const QString& text) const;
    /// The first locale in the language of `cultureName`, whatever its region: "fr-CA" finds "fr-FR".
    std::optional<Locale> FindByLanguage(const QString& cultureName) const;
};

} // namespace kemu
