/*
 * Derives a starting locale and country from the device's culture string. The locale is picked
 * from those on offer, and the country from a language table checked against the supported
 * countries. The two are worked out separately, so neither depends on the other's result.
 */
#include "usecases/account/SelectDefaultLanguageUseCase.h"

#include "foundation/localization/LocalesSerector_zh.h"
#include "foundation/localization/LocalizationSettings.h"
#include "platform/Checked.h"
#include "platform/Device.h"
#include "platform/Text.h"

#include <algorithm>

namespace kemu::usecases {

namespace {

namespace codes = domain::CountryCodes;

constexpr auto CountriesByLanguage = std::to_array<std::pair<QLatin1StringView, int>>({
    {"ja"_L1, codes::Japan},
    {"fr"_L1, codes::France},
    {"es"_L1, codes::Spain},
    {"it"_L1, codes::Italy},
    {"de"_L1, codes::Germany},
    {"ko"_L1, codes::SouthKorea},
    {"zh"_L1, codes::China},
});

} // namespace

QString SelectDefaultLanguageUseCase::GetDeviceLanguageSetting()
{
    return Device::Facts().UiCulture;
}

Locale SelectDefaultLanguageUseCase::GetDeviceLocaleSetting()
{
    const LocalesProvider& available = LocalizationSettings::AvailableLocales();
    const QString culture = GetDeviceLanguageSetting();
    // Chinese has its own selector, which gets the first say; a culture it gives no locale for
    // falls through to the lookup by name.
    if (const auto chinese = LocalesSerector_zh::GetStartupLocale(available, culture))
        return *chinese;
    return available.FindByName(culture).value_or(At(available.Locales, 0));
}

Task<domain::Country> SelectDefaultLanguageUseCase::GetCountryFromDeviceLanguage()
{
    const auto countries = co_await _countriesRepository->LoadAllSupportedCountriesAsync();

    // Stays in force when no table entry matches, as with "en-US".
    int code = codes::UnitedStates;
    for (const auto& [language, country] : CountriesByLanguage) {
        // Searches the whole string with case respected: "de-IT" contains "de" but not "it", and
        // gives Germany. The loop does not stop at a match, so a later entry would win over an
        // earlier one.
        if (GetDeviceLanguageSetting().contains(language))
            code = country;
    }
    const auto country = std::ranges::find(countries, code, &domain::Country::Code);
    if (country == countries.end())
        throw InvalidOperation(u"The supported countries lack the code %1."_s.arg(code));
    co_return *country;
}

} // namespace kemu::usecases
