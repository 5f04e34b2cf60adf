#include "ui/screens/onboarding/signin/PanelFirstBootLanguageSelect.h"

#include "platform/Checked.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/params/PanelNames.h"
#include "ui/screens/onboarding/Params.h"
#include "ui/screens/onboarding/signin/DeviceDefaults.h"

namespace kemu::ui {

Task<> PanelFirstBootLanguageSelect::LoadCountries()
{
    if (const auto defaults = co_await DeviceDefaults::AdoptAsync()) {
        OnSelectCountry(defaults->Country);
        OnSelectLanguage(defaults->Locale);
    }
}

Task<> PanelFirstBootLanguageSelect::SelectCountryAsync()
{
    co_await _deviceDefaults;
    co_await PanelUtility::OpenFlagSelect(Callback(this, &PanelFirstBootLanguageSelect::OnSelectCountry),
                                          false);
}

Task<> PanelFirstBootLanguageSelect::SelectLanguageAsync()
{
    co_await _deviceDefaults;
    co_await PanelUtility::OpenLanguageSelect(
        Callback(this, &PanelFirstBootLanguageSelect::OnSelectLanguage));
}

Task<> PanelFirstBootLanguageSelect::NextAsync()
{
    co_await _deviceDefaults;
    co_await Panels().OpenAsync(PanelNames::SignIn, {},
                                SignInParam{.Locale = _selectedLocale, .Country = _selectedCountry});
}

void PanelFirstBootLanguageSelect::OnSelectCountry(const std::optional<domain::Country>& country)
{
    _selectedCountry = {Require(country).ShortenedTo2Name};
    SetCountry({country});
}

void PanelFirstBootLanguageSelect::OnSelectLanguage(const domain::LocalizeLocale& locale)
{
    _selectedLocale = locale;
    SetLanguageName(locale.Name);
}

} // namespace kemu::ui
