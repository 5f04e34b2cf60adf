#pragma once

#include "domain/account/Locale.h"
#include "platform/Task.h"
#include "ui/components/selection/CountryValue.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// Proposes the device's country and language to a newcomer.
class PanelFirstBootLanguageSelect : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(kemu::ui::CountryValue, country, Country)
    KEMU_PROPERTY(QString, languageName, LanguageName)

public:
    static constexpr auto PanelName = "PanelFirstBootLanguageSelect"_L1;

    Q_INVOKABLE void SelectCountry() { Forget(SelectCountryAsync()); }
    Q_INVOKABLE void SelectLanguage() { Forget(SelectLanguageAsync()); }
    Q_INVOKABLE void Next() { Forget(NextAsync()); }

protected:
    void OnCreated() override { _deviceDefaults = LoadCountries(); }

private:
    Task<> LoadCountries();
    Task<> SelectCountryAsync();
    Task<> SelectLanguageAsync();
    Task<> NextAsync();
    void OnSelectCountry(const std::optional<domain::Country>& country);
    void OnSelectLanguage(const domain::LocalizeLocale& locale);

    domain::LocalizeCountry _selectedCountry;
    domain::LocalizeLocale _selectedLocale = domain::LocalizeLocale::EnglishLocale();
    /// Every press waits for it, so that it is neither missed nor written over the player's choice.
    Task<> _deviceDefaults = CompletedTask();
};

} // namespace kemu::ui
