#pragma once

#include "foundation/localization/LocalesProvider.h"
#include "foundation/localization/StringTables.h"
#include "platform/Event.h"

/// The languages on offer and the one in use. Main thread only.
namespace kemu::LocalizationSettings {

/// The code of the locale used when nothing better is known.
inline constexpr QLatin1StringView DefaultLocaleCode{"en-US"};

const LocalesProvider& AvailableLocales();

/// The locale to start in on a device whose culture is `cultureName`, such as "de-AT".
Locale StartupLocaleFor(const QString& cultureName);

/// The locale in use: the device's start-up locale until another is selected.
const Locale& SelectedLocale();

/// Raises `SelectedLocaleChanged`, unless `locale` is selected already.
void SelectLocale(const Locale& locale);

Event<>& SelectedLocaleChanged();

/// The tables of the selected locale, read on first use. Valid until another locale is selected.
const StringTables& SelectedTables();

} // namespace kemu::LocalizationSettings
