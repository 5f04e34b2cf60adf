#pragma once

#include "foundation/localization/LocalesProvider.h"

/// Chooses between the two Chinese scripts at start-up, which the language alone does not tell.
namespace kemu::LocalesSerector_zh {

/// Simplified for "zh", "zh-CN" and "zh-Hans-…", Traditional for every other Chinese culture.
/// None when the culture is not Chinese or the provider lacks the locale.
std::optional<Locale> GetStartupLocale(const LocalesProvider& availableLocales, const QString& cultureName);

} // namespace kemu::LocalesSerector_zh
